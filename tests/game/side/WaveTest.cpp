/*
 * Runs the wave spawner, the stage's collectable counter and the shipped wave asset in a test
 * runtime, and judges them by the events they raise and the objects they leave in the scene. For
 * the spawner tests, Yard builds the scene with a listener in place before the spawner goes
 * active. A test then moves time forward and raises the death event by hand, because the released
 * objects are bare ones that never die on their own. The counts therefore follow from two inputs
 * only: the seconds run and the deaths announced.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/side/WaveSystem/CollectableManager.h"
#include "game/side/WaveSystem/Spawner.h"
#include "game/side/WaveSystem/WaveLevelSO.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;
using TamrokGame::Spawner::Spawner;
using TamrokGame::Spawner::Wave;

// Hears what the spawner and the stage counter announce.
class Announcements : public Component {
public:
	std::vector<float> deadShares;
	std::vector<int> wavesStarted;
	int finished = 0, cleared = 0, timerStops = 0;
	void Dead(float share) { deadShares.push_back(share); }
	void Started(int wave) { wavesStarted.push_back(wave); }
	void Finished() { ++finished; }
	void Cleared() { ++cleared; }
	void TimerStop() { ++timerStops; }

protected:
	// Listening starts when the component is enabled, so an event raised before it was added is
	// not in the counts.
	void OnEnable() override {
		EventManager::StartListening(Spawner::OnDeadCount, *this, &Announcements::Dead);
		EventManager::StartListening(Spawner::OnWaveStarted, *this, &Announcements::Started);
		EventManager::StartListening(Spawner::OnGameFinished, *this, &Announcements::Finished);
		EventManager::StartListening(CollectableManager::OnStageCleared, *this, &Announcements::Cleared);
		EventManager::StartListening(CollectableManager::OnTimerFinished, *this, &Announcements::TimerStop);
	}
};

// The build function adds nothing, so a release shows up only as a named object, and the first
// letter of that name tells its kind.
Prefab Marked(std::string name) {
	return {std::move(name), [](SceneObject&) {}};
}

struct Yard {
	TestRuntime rt;
	Announcements* heard = nullptr;
	Spawner* spawner = nullptr;

	explicit Yard(std::vector<Wave> waves, bool bothPoints = true) {
		rt.Build([](SceneBuildContext&) {});
		// The listener comes before the spawner, so it can hear whatever the spawner announces
		// from its first moment.
		heard = &rt.Create("Ears").AddComponent<Announcements>();
		SceneObject& o = rt.Create("Spawner");
		// Kept inactive until the points and waves are set, so the spawner does not come to life
		// half wired.
		o.SetActive(false);
		spawner = &o.AddComponent<Spawner>();
		spawner->spawnPoint1 = HandleOf(rt.Create("A", {0, 0, 0}).GetTransform());
		if (bothPoints) spawner->spawnPoint2 = HandleOf(rt.Create("B", {10, 0, 0}).GetTransform());
		spawner->level.waves = std::move(waves);
		o.SetActive(true);
	}

	std::vector<SceneObject*> Released() {
		std::vector<SceneObject*> out;
		rt.Get().VisitObjects(false, [&](SceneObject& o) {
			// Clones are known by this mark in their name. The yard's own objects, such as "Ears"
			// and "A", lack it and are not counted.
			if (o.Name().find("(Clone)") != std::string::npos) out.push_back(&o);
			return true;
		});
		return out;
	}
	// Only announces deaths and destroys nothing, so Released() still counts the objects of a
	// finished wave.
	void Die(int n) {
		for (int i = 0; i < n; ++i)
			EventManager::TriggerEvent(Spawner::OnEnemyDied);
	}
};

// The rate is the seconds between two releases. The pause after the wave keeps its default.
Wave MakeWave(std::vector<std::pair<std::string, int>> kinds, float rate = 1.0f) {
	Wave w;
	w.spawnRate = rate;
	for (auto& [name, count] : kinds)
		w.spawnables.push_back({Marked(name), count});
	return w;
}

TEST(SpawnerTest, AWaveReleasesItsShuffledObjectsOnePerRateOnTheSegment) {
	Yard yard({MakeWave({{"A", 2}, {"B", 3}}, 1.0f)});
	// The first release comes one full rate after the start: none at 0.9 s, one at 1.1 s, and all
	// 2 + 3 = 5 by 5.1 s.
	yard.rt.RunSeconds(0.9f);
	EXPECT_TRUE(yard.Released().empty());
	yard.rt.RunSeconds(0.2f);
	EXPECT_EQ(yard.Released().size(), 1u);
	yard.rt.RunSeconds(4.0f);
	std::vector<SceneObject*> out = yard.Released();
	ASSERT_EQ(out.size(), 5u);
	int a = 0;
	std::string order;
	for (SceneObject* o : out) {
		const Vec3 p = o->GetTransform().Position();
		// The points lie at x = 0 and x = 10 with z = 0, so any place on the segment between them
		// passes.
		EXPECT_GE(p.x, 0.0f);
		EXPECT_LE(p.x, 10.0f);
		EXPECT_FLOAT_EQ(p.z, 0.0f);
		a += o->Name()[0] == 'A' ? 1 : 0;
		order += o->Name()[0];
	}
	EXPECT_EQ(a, 2);
	// Two A and three B can stand in ten orders, one of them the listed order AABBB, so this check
	// depends on the seed.
	EXPECT_NE(order, "AABBB") << "the seed-1 shuffle moves the list";
}

TEST(SpawnerTest, AWaveEndsOnItsDeathsOnceAllIsOutAndTheNextStartsAfterItsPause) {
	Yard yard({MakeWave({{"A", 3}}), MakeWave({{"B", 1}})});
	yard.rt.RunSeconds(1.5f); // one out, two to come
	yard.Die(3);              // deaths reaching the count while releases are pending end nothing
	EXPECT_TRUE(yard.heard->wavesStarted.empty());
	// Now at 4.0 s, with the third and last object out at 3 s, so the next death can end the wave.
	yard.rt.RunSeconds(2.5f);
	yard.Die(1);
	// Waves are numbered from one, and the start of the first is not announced: the list was still
	// empty above.
	ASSERT_EQ(yard.heard->wavesStarted, std::vector<int>{2});
	// Index 2 is the third death, 3 of 3 enemies, a share of 1.
	EXPECT_FLOAT_EQ(yard.heard->deadShares[2], 1.0f);
	const size_t before = yard.Released().size();
	yard.rt.RunSeconds(9.5f);
	EXPECT_EQ(yard.Released().size(), before); // the default 10 s pause
	// 11.1 s after the wave ended: the 10 s pause and then one rate of 1 s put the single B out at
	// about 11 s.
	yard.rt.RunSeconds(1.6f);
	EXPECT_EQ(yard.Released().size(), before + 1);
	yard.Die(1);
	EXPECT_EQ(yard.heard->finished, 1);
	EXPECT_FALSE(yard.spawner->Enabled());
	yard.Die(1); // no longer counted
	// Three early deaths, one that ended the first wave and one that ended the second make five.
	// The sixth came after the spawner had disabled itself.
	EXPECT_EQ(yard.heard->deadShares.size(), 5u);
}

TEST(SpawnerTest, AnEmptyWaveEndsOnItsFirstDeathAndThePauseDiesWithTheSpawner) {
	Yard yard({MakeWave({}), MakeWave({{"A", 1}})});
	yard.rt.RunSeconds(1.0f);
	EXPECT_TRUE(yard.Released().empty());
	yard.Die(1);
	// One death divided by zero enemies, in floats, gives infinity.
	EXPECT_EQ(yard.heard->deadShares.back(), std::numeric_limits<float>::infinity());
	EXPECT_EQ(yard.heard->wavesStarted, std::vector<int>{2});
	Destroy(yard.spawner->Object());
	// Longer than the 10 s pause plus the 1 s rate, so a release by the second wave would have
	// shown by now.
	yard.rt.RunSeconds(12.0f); // the pause's end finds no spawner and releases nothing
	EXPECT_TRUE(yard.Released().empty());
}

TEST(SpawnerTest, WithoutASecondPointItSaysSoAndGoes) {
	ExpectLog(LogLevel::Warning, Spawner::MissingPointsLine);
	Yard yard({MakeWave({{"A", 2}})}, false);
	yard.rt.RunSeconds(3.0f);
	EXPECT_TRUE(yard.Released().empty());
	EXPECT_EQ(FindFirstObjectOfType<Spawner>(), nullptr);
}

TEST(CollectableManagerTest, TheLastKindGatheredClearsTheStageAndStopsTheTimerLater) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	auto& heard = rt.Create("Ears").AddComponent<Announcements>();
	ResourceSO acorn, pebble;
	auto& stage = rt.Create("Stage").AddComponent<CollectableManager>();
	stage.AddCollectable(acorn);
	stage.AddCollectable(acorn);
	// A kind that is not listed leaves the stage uncleared while acorns remain. The same call on
	// an empty list, further down, clears it again.
	stage.RemoveCollectable(pebble); // not listed: nothing
	stage.RemoveCollectable(acorn);
	EXPECT_EQ(heard.cleared, 0);
	// The acorn was added twice, so it takes two removals to empty the list.
	stage.RemoveCollectable(acorn);
	EXPECT_EQ(heard.cleared, 1);
	rt.RunSeconds(1.4f);
	EXPECT_EQ(heard.timerStops, 0);
	// 1.4 s after clearing the timer still ran, and at 1.6 s it has stopped, so the delay lies
	// between the two.
	rt.RunSeconds(0.2f);
	EXPECT_EQ(heard.timerStops, 1);
	stage.RemoveCollectable(pebble); // from an empty list: both again
	rt.RunSeconds(1.6f);
	EXPECT_EQ(heard.cleared, 2);
	EXPECT_EQ(heard.timerStops, 2);
}

TEST(WaveLevelAssetTest, TheShippedYardHasThreeWavesOfRaccoons) {
	TestRuntime rt;
	Content::LoadGameAssets(AssetSystem::Current(), std::string(WAYSIDE_SOURCE_DIR) + "/content/assets");
	const WaveLevelSO* yard = Assets<WaveLevelSO>::Find("yard");
	ASSERT_NE(yard, nullptr);
	int asked = 0;
	// The level asks for its prefabs by name through this callback, so bare marked prefabs will do
	// here.
	TamrokGame::Spawner::Level level = yard->ToLevel([&](std::string_view name) {
		++asked;
		return Marked(std::string(name));
	});
	ASSERT_EQ(level.waves.size(), 3u);
	EXPECT_EQ(asked, 3);
	for (size_t i = 0; i < 3; ++i) {
		// The waves hold 4, 6 and 8 enemies. These numbers come from the asset on disk, so a
		// change there needs one here too.
		EXPECT_EQ(level.waves[i].EnemyCount(), 4 + 2 * static_cast<int>(i));
		EXPECT_FLOAT_EQ(level.waves[i].spawnRate, 1.5f);
		EXPECT_FLOAT_EQ(level.waves[i].delayBetweenWaves, 10.0f);
	}
}

} // namespace
