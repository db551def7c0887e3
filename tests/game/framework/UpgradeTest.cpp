/*
 * Loads upgrades, requirements and capacities from small JSON texts and checks how levels are
 * raised, saved and turned into values. The fixture loads the assets, and Manager() then builds
 * the component that holds them all. The tests share state through those assets: a level set on an
 * Upgrade is the one a requirement reads. Saved levels live in Prefs under the upgrade's name, so
 * a test that wants one must write it before calling Manager().
 */
#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/UpgradeSystem/UpgradeManager.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using namespace TamrokGame::UpgradeSystem;

const char* UpgradesJson = R"([
  {"name": "speed", "maxLevel": 20},
  {"name": "endless", "infinite": true},
  {"name": "work", "maxLevel": 2}
])";

class UpgradeTest : public ::testing::Test {
protected:
	void SetUp() override {
		auto& assets = AssetSystem::Current();
		RegisterUpgradeAssets(assets);
		// Each "levels" pair gives a value and the level of "work" it asks for. A value of 7 lies
		// between 5 and 10, so the second pair applies and level 3 is needed.
		assets.LoadTexts(
		    {{"upgrades.json", UpgradesJson},
		     {"upgrade_requirements.json",
		      R"([{"name": "req", "upgrade": "work", "levels": [{"Item1": 1, "Item2": 1}, {"Item1": 5, "Item2": 3}, {"Item1": 10, "Item2": 6}]}])"},
		     {"upgrade_capacities.json", R"([{"name": "slots", "capacity": 12}])"}});
	}
	UpgradeManager& Manager() {
		rt.Build([](SceneBuildContext& ctx) {
			ctx.CreateObject("Upgrades").AddComponent<UpgradeManager>().upgrades = Assets<Upgrade>::All();
		});
		return UpgradeManager::Instance();
	}
	TestRuntime rt;
};

TEST_F(UpgradeTest, LevelsLoadFromTheStoreAndRaisesStopAtTheMaximum) {
	// Level 19 of 20 leaves room for exactly one raise; the second must be refused and leave 20 in
	// Prefs.
	Prefs::SetInt("speed", 19);
	UpgradeManager& m = Manager();
	Upgrade& speed = *m.GetUpgrade("speed");
	EXPECT_EQ(speed.level, 19);
	EXPECT_EQ(m.GetUpgrade("work")->level, 1);
	EXPECT_TRUE(m.Upgrade(speed, 1));
	EXPECT_TRUE(speed.IsMaxed());
	EXPECT_FALSE(m.Upgrade(speed, 1));
	EXPECT_EQ(Prefs::GetInt("speed", 0), 20);
	Upgrade& endless = *m.GetUpgrade("endless");
	for (int i = 0; i < 30; ++i)
		EXPECT_TRUE(m.Upgrade(endless, 1));
	EXPECT_FALSE(endless.IsMaxed());
	EXPECT_EQ(m.GetLevel("missing"), 0.0f);
	EXPECT_FALSE(m.Upgrade("missing", 1));

	// A reset goes back to level 1, not 0, and is written to Prefs as well.
	m.ResetUpgrades();
	EXPECT_EQ(speed.level, 1);
	EXPECT_EQ(Prefs::GetInt("endless", 0), 1);
}

TEST_F(UpgradeTest, EvaluateMapsAndClamps) {
	Manager();
	Upgrade& speed = *Assets<Upgrade>::Get("speed");
	EXPECT_FLOAT_EQ(speed.Evaluate(1.0f, 1.05f), 1.0f);
	speed.level = 20;
	EXPECT_FLOAT_EQ(speed.Evaluate(1.0f, 1.05f), 1.05f);
	Upgrade& work = *Assets<Upgrade>::Get("work");
	// "work" ends at level 2, so level 5 is clamped and gives the same 2.0 as level 2.
	for (auto [level, expected] : {std::pair{1, 1.0f}, {2, 2.0f}, {5, 2.0f}}) {
		work.level = level;
		EXPECT_FLOAT_EQ(work.Evaluate(1.0f, 2.0f, 2.0f), expected) << level;
	}
	Upgrade& endless = *Assets<Upgrade>::Get("endless");
	endless.level = 7;
	// An infinite upgrade has no top to measure against, so the level itself comes back, even
	// outside the range 1 to 2.
	EXPECT_FLOAT_EQ(endless.Evaluate(1.0f, 2.0f), 7.0f);
}

TEST_F(UpgradeTest, RequirementsAndCapacities) {
	Manager();
	UpgradeRequirement& req = *Assets<UpgradeRequirement>::Get("req");
	Assets<Upgrade>::Get("work")->level = 2;
	EXPECT_TRUE(req.Evaluate(0));
	EXPECT_FALSE(req.Evaluate(7)); // needs 3
	// Set directly on the asset, which gets past the maximum of 2 that Upgrade() would enforce.
	Assets<Upgrade>::Get("work")->level = 3;
	EXPECT_TRUE(req.Evaluate(7));

	UpgradeCapacity& slots = *Assets<UpgradeCapacity>::Get("slots");
	int changes = 0;
	slots.OnChange.AddListener([&](UpgradeCapacity&) { ++changes; });
	slots.SetCount(0); // the same value still announces
	EXPECT_EQ(changes, 1);
	EXPECT_FALSE(slots.IsMaxed());
}

TEST_F(UpgradeTest, ShippedUpgradeFilesLoadCleanly) {
	TestRuntime fresh;
	RegisterUpgradeAssets(AssetSystem::Current());
	const std::string folder = std::string(WAYSIDE_SOURCE_DIR) + "/content/assets/";
	for (const char* file : {"upgrades.json", "upgrade_requirements.json", "upgrade_capacities.json"})
		AssetSystem::Current().LoadFile(folder + file);
	EXPECT_EQ(fresh.Log().Count(LogLevel::Error), 0);
	ASSERT_NE(Assets<Upgrade>::Find("room_level"), nullptr);
	EXPECT_EQ(Assets<Upgrade>::Find("room_level")->maxLevel, 3);
	// The requirement names its upgrade in another file, so this also checks that the reference is
	// resolved across files.
	EXPECT_EQ(Assets<UpgradeRequirement>::Find("room_level_req")->upgrade.Get(),
	          Assets<Upgrade>::Find("stack_capacity"));
}

} // namespace
