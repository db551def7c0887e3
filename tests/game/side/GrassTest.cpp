#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/common/Grass.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/guests/CleanPreset.h"
#include "game/guests/ICarParkList.h"
#include "game/side/GrassSystem/GrassCleanAreaManager.h"
#include "game/side/GrassSystem/GrassCounter.h"
#include "game/side/GrassSystem/GrassCutter.h"
#include "game/side/GrassSystem/GrassKey.h"
#include "game/side/GrassSystem/GrassPreset.h"
#include "game/side/GrassSystem/LevelCreator.h"
#include "game/side/GrassSystem/TreeCreator.h"
#include "game/side/GrassSystem/TreeTerrain.h"
#include "game/world/Player.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

// Stands in for the car park manager: how many car parks the site lists.
class FakeCarParks : public Component, public ICarParkList {
public:
	// Starts at zero, so a site refuses to spawn until a test raises it.
	int count = 0;
	int CarParkCount() const override { return count; }
};

// The scene is built empty and objects are added afterwards, so each test decides what exists and
// in which order it wakes.
struct GrassSite {
	TestRuntime rt;
	GrassSite() {
		rt.Build([](SceneBuildContext&) {});
	}

	// Use one mower for a whole test where the pay count matters: the count lives on the component
	// and runs on from patch to patch.
	GrassCutter& Mower() { return rt.Create("Mower").AddComponent<GrassCutter>(); }

	// A patch after its first frame; the handle, since a patch may remove itself on that frame.
	Handle<SceneObject> PatchHandle(std::string name, Vec3 at) {
		SceneObject& o = rt.Create(std::move(name), at);
		// Asleep while its parts are added, so that when they wake they find the whole patch,
		// blades and badge included.
		o.SetActive(false);
		Content::BuildGrassPatch(o);
		o.SetActive(true);
		Handle<SceneObject> handle = o.GetHandle();
		rt.RunFrames(1);
		return handle;
	}
	// For patches expected to outlive their first frame. One whose key is already stored as cut is
	// gone by then, and there would be nothing to refer to; use PatchHandle for those.
	SceneObject& Patch(std::string name, Vec3 at) { return *PatchHandle(std::move(name), at).Get(); }

	// Cuts `n` of the patch's blades, then lets the frame end remove them.
	static void CutBlades(GrassCutter& mower, SceneObject& patch, int n) {
		Transform& blades = *patch.GetTransform().Find("Blades");
		std::vector<SceneObject*> chosen;
		// The blades are gathered before the first cut, so the walk over the children does not
		// depend on what Cut does to them. Asking for more blades than are left cuts those that
		// remain.
		for (int i = 0; i < n && i < blades.ChildCount(); ++i)
			chosen.push_back(&blades.GetChild(i).GetObject());
		for (SceneObject* blade : chosen)
			mower.Cut(*blade);
	}

	static float Fill(SceneObject& patch) {
		// The path must exist in the patch and hold an Image, as nothing here checks for null. The
		// result runs from 0 for an untouched patch to 1 for a bare one.
		return patch.GetTransform().Find("Badge/Fill")->GetObject().GetComponent<Ui::Image>()->FillAmount();
	}
};

TEST(GrassKeyTest, WritesNameAndPositionWithTwoDecimalsAndAPointInEveryCulture) {
	struct Case {
		const char* name;
		Vec3 at;
		const char* key;
	};
	const Case cases[] = {
	    {"A", {12, 0, -3.5f}, "A(12.00, 0.00, -3.50)"},
	    {"GrassPatch_3", {-0.25f, -1.5f, 1234.75f}, "GrassPatch_3(-0.25, -1.50, 1234.75)"},
	    {"P", {3.14159f, -2.71828f, 100000}, "P(3.14, -2.72, 100000.00)"},
	};
	// German and French write a decimal comma, so a key formatted by culture would read 12,00 and
	// miss the one saved under another setting. The culture is a start option, hence a new runtime
	// for each.
	for (const char* culture : {"en-US", "de-DE", "fr-FR", "tr-TR"}) {
		RuntimeOptions options = TestRuntime::DefaultOptions();
		options.culture = culture;
		TestRuntime rt(options);
		for (const Case& c : cases)
			EXPECT_EQ(GrassKey(c.name, c.at), c.key) << culture;
	}
}

TEST(GrassTest, EveryTwentiethBladeAcrossPatchesPaysAndAPatchFillsAsItsBladesGo) {
	GrassSite site;
	GrassCutter& mower = site.Mower();
	SceneObject& first = site.Patch("A", {0, 0, 0});
	SceneObject& second = site.Patch("B", {5, 0, 0});
	// Taken while the patch lives: the reference `first` must not be used once the patch has
	// removed itself, but the handle can still be asked.
	Handle<SceneObject> firstHandle = first.GetHandle();

	GrassSite::CutBlades(mower, first, 3);
	site.rt.RunFrames(1);
	EXPECT_FLOAT_EQ(GrassSite::Fill(first), 3.0f / 25.0f);
	// 3 + 22 = 25 blades, the whole patch. The mower passes 20 once on the way, which leaves 25 -
	// 20 = 5 on its count.
	GrassSite::CutBlades(mower, first, 22);
	site.rt.RunFrames(1);
	EXPECT_EQ(mower.Count(), 5); // the 20th blade paid and the count began again
	// The last blade fills the badge; the patch goes after the badge has settled (0.1 s).
	EXPECT_TRUE(firstHandle.IsAlive());
	site.rt.RunSeconds(0.2f);
	EXPECT_FALSE(firstHandle.IsAlive());
	// The finished patch has stored 1 under its name and position, the mark that keeps it from
	// returning on a later launch.
	EXPECT_EQ(Prefs::GetInt("A(0.00, 0.00, 0.00)"), 1);

	// The count of 5 carries over to this patch: 5 + 15 = 20, so the mower pays again and stands
	// at zero.
	GrassSite::CutBlades(mower, second, 15);
	site.rt.RunFrames(1);
	EXPECT_EQ(mower.Count(), 0); // the second patch's 15th blade was the 40th in all
	EXPECT_FLOAT_EQ(GrassSite::Fill(second), 15.0f / 25.0f);
}

TEST(GrassTest, AHandPlacedPatchOnceCutNeverComesBack) {
	GrassSite site;
	// Stored before the patch exists, because the patch looks its key up when it starts.
	Prefs::SetInt(GrassKey("A", {12, 0, -3.5f}), 1);
	Handle<SceneObject> cut = site.PatchHandle("A", {12, 0, -3.5f});
	// Same name, half a metre away: the key ends in -3.00 instead of -3.50, so the stored cut does
	// not apply to it.
	Handle<SceneObject> other = site.PatchHandle("A", {12, 0, -3.0f});
	site.rt.RunFrames(1);
	EXPECT_FALSE(cut.IsAlive());
	EXPECT_TRUE(other.IsAlive());
}

TEST(GrassTest, BladesAreCuttableOnlyWhileTheMowerIsHeld) {
	GrassSite site;
	SceneObject& patch = site.Patch("A", {0, 0, 0});
	auto* counter = patch.GetTransform().Find("Blades")->GetObject().GetComponent<GrassCounter>();
	// Looks the collider up again on each call, so it reports the state after the latest event.
	// The first blade speaks for the rest.
	auto shapeOn = [&] {
		return counter->GetTransform().GetChild(0).GetObject().GetComponent<Collider>()->Enabled();
	};
	EXPECT_FALSE(shapeOn());
	TamrokGame::EventSystem::EventManager::TriggerEvent(Player::OnGrassCutterTaken);
	EXPECT_TRUE(shapeOn());
	TamrokGame::EventSystem::EventManager::TriggerEvent(Player::OnGrassCutterGiven);
	EXPECT_FALSE(shapeOn());
}

TEST(GrassTest, APatchWithoutBladesCountsAsCutWithoutDividingByZero) {
	GrassSite site;
	SceneObject& o = site.rt.Create("Bare", {});
	const Handle<SceneObject> bare = o.GetHandle();
	// Built by hand instead of with BuildGrassPatch, since that one brings blades. The counter's
	// object has no children, so the total the fill is measured against is zero.
	o.SetActive(false);
	SceneObject& blades = CreateObject("Blades", &o.GetTransform());
	auto& counter = blades.AddComponent<GrassCounter>();
	auto& preset = o.AddComponent<GrassPreset>();
	preset.grassCounter = HandleOf(counter);
	o.SetActive(true);
	site.rt.RunFrames(1);
	// Reports zero blades left directly, as no cut can trigger it here. The patch has to treat
	// this as finished and remove itself.
	preset.OnGrassCountChanged(0);
	site.rt.RunFrames(1);
	EXPECT_FALSE(bare.IsAlive());
}

// A site whose manager spawns patches on a row of spots 4 m apart along x. With the default limit
// of 5, a small row runs out of spots before it reaches the limit.
struct SpawnSite : GrassSite {
	GrassCleanAreaManager* manager = nullptr;
	FakeCarParks* carParks = nullptr;
	std::vector<CleanPreset*> spots;

	explicit SpawnSite(int spotCount, int maxAlive = 5) {
		carParks = &rt.Create("CarParks").AddComponent<FakeCarParks>();
		SceneObject& o = rt.Create("GrassCleanAreaManager");
		// The limit, template and spots are set while the manager sleeps, so it starts with the
		// full list.
		o.SetActive(false);
		manager = &o.AddComponent<GrassCleanAreaManager>();
		manager->maxCleanArea = maxAlive;
		manager->cleanAreaTemplates.push_back(Content::GrassPatchPrefab());
		for (int i = 0; i < spotCount; ++i) {
			SceneObject& spot = rt.Create("Spot", {static_cast<float>(i) * 4, 0, 0});
			spots.push_back(&spot.AddComponent<CleanPreset>());
			manager->cleanAreaPresets.push_back(HandleOf(spot.GetTransform()));
		}
		o.SetActive(true);
		rt.RunFrames(1);
	}

	// Searches the whole scene, so a patch placed by hand would be counted along with the spawned
	// ones.
	std::vector<GrassPreset*> Live() const { return FindObjectsOfType<GrassPreset>(); }
};

TEST(GrassSpawnTest, SpawnsOnlyWithACarParkAndBelowTheLimit) {
	// Three spots but a limit of two: the third request still has a free spot, so it is the limit
	// that stops it.
	SpawnSite site(3, 2);
	site.manager->CreateCleanArea();
	EXPECT_EQ(site.manager->currentCleanArea, 0); // no car park yet
	site.carParks->count = 1;
	for (int i = 0; i < 3; ++i)
		site.manager->CreateCleanArea();
	site.rt.RunFrames(30);
	EXPECT_EQ(site.manager->currentCleanArea, 2);
	EXPECT_EQ(site.Live().size(), 2u);
	// Spots are counted, not named, so the test holds whichever two the manager picks.
	int taken = 0;
	for (CleanPreset* spot : site.spots)
		taken += spot->isAvailable ? 0 : 1;
	EXPECT_EQ(taken, 2);
}

// A spawned patch shares its name with every other spawned at its spot, so it keeps no key: cut,
// it frees the spot and a new one there stays; spawning goes on past the limit's count of cuts.
TEST(GrassSpawnTest, ASpawnedPatchCutAtASpotLeavesRoomForTheNextThere) {
	SpawnSite site(1, 2);
	site.carParks->count = 1;
	GrassCutter& mower = site.Mower();
	// Four rounds against a limit of two: if a cut did not bring the live count back down, the
	// third round would spawn nothing.
	for (int round = 0; round < 4; ++round) {
		site.manager->CreateCleanArea();
		site.rt.RunSeconds(0.6f);
		std::vector<GrassPreset*> live = site.Live();
		ASSERT_EQ(live.size(), 1u) << "round " << round;
		EXPECT_FALSE(site.spots[0]->isAvailable);
		// 25 blades is the whole patch, so it finishes and gives its spot back.
		GrassSite::CutBlades(mower, live[0]->Object(), 25);
		site.rt.RunSeconds(0.3f);
		EXPECT_TRUE(site.Live().empty());
		EXPECT_TRUE(site.spots[0]->isAvailable);
		EXPECT_EQ(site.manager->currentCleanArea, 0);
	}
	// The single spot lies at the origin, so this is the key the spawned patches would share. Were
	// it stored, the next patch there would remove itself on its first frame.
	EXPECT_FALSE(Prefs::HasKey(GrassKey("GrassPatch(Clone)", {0, 0, 0})));
}

TEST(GrassSpawnTest, TheSecondListJoinsOnRequestAndTheSoundWantsASource) {
	SpawnSite site(1);
	auto& extra = site.rt.Create("Far", {20, 0, 0});
	extra.AddComponent<CleanPreset>();
	// The second list has no effect by itself; AddListNewAreas appends it to the first, giving 1 +
	// 1 = 2 spots.
	site.manager->cleanAreaPresetsPart2.push_back(HandleOf(extra.GetTransform()));
	site.manager->AddListNewAreas();
	EXPECT_EQ(site.manager->cleanAreaPresets.size(), 2u);
	site.manager->PlaySound(); // no source on the manager: nothing happens
	site.manager->StopSound();
	EXPECT_FALSE(site.manager->audioSource.IsAlive());
}

TEST(TreeCreatorTest, ClearingEveryStandInBlanksItsTreeAndCountsTheGroveOnce) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	SceneObject& ground = rt.Create("Terrain", {10, 0, 10});
	ground.SetActive(false);
	auto& terrain = ground.AddComponent<TreeTerrain>();
	terrain.size = {20, 1, 20};
	TreeInstance tree;
	tree.widthScale = tree.heightScale = 1;
	tree.color = {0.2f, 0.6f, 0.2f, 1};
	std::vector<TreeInstance> trees;
	// Tree positions are fractions of the terrain's size, measured from its corner. With the
	// corner at 10 and a size of 20, these stand at x = 12, 20 and 28, all at z = 10 + 0.5 * 20 =
	// 20.
	for (float x : {0.1f, 0.5f, 0.9f}) {
		tree.position = {x, 0, 0.5f};
		trees.push_back(tree);
	}
	terrain.SetTreeInstances(trees);
	ground.SetActive(true);
	SceneObject& groveObject = rt.Create("Grove", {10, 0, 10});
	groveObject.SetActive(false);
	auto& grove = groveObject.AddComponent<TreeCreator>();
	grove.te = HandleOf(terrain);
	grove.capsuleObj = {"TreeProxy", [](SceneObject& o) {
		                    AddPrimitive(o, PrimitiveType::Capsule, Color::White());
		                    o.AddComponent<BoxCollider>().isTrigger = true;
	                    }};
	groveObject.SetActive(true);
	rt.RunFrames(1);
	ASSERT_EQ(grove.activeTrees.size(), 3u);
	// Index 1 is the middle tree, at fraction 0.5 on both axes.
	SceneObject& first = *grove.activeTrees[1].Get();
	EXPECT_TRUE(first.CompareTag(GrassCutter::TreeTag));
	EXPECT_FALSE(first.GetComponent<MeshRenderer>()->Enabled());
	EXPECT_NEAR(first.GetTransform().Position().x, 20.0f, 1e-4f);
	EXPECT_NEAR(first.GetTransform().Position().z, 20.0f, 1e-4f);

	GrassCutter& mower = rt.Create("Mower").AddComponent<GrassCutter>();
	// Copied out first because the grove drops entries from activeTrees as trees are cut, which
	// would shift the indices used below.
	std::vector<SceneObject*> proxies;
	for (auto& h : grove.activeTrees)
		proxies.push_back(h.Get());
	mower.Cut(*proxies[0]);
	rt.RunFrames(1);
	EXPECT_TRUE(terrain.TreeInstances()[0].IsBlank());
	EXPECT_FALSE(terrain.TreeInstances()[1].IsBlank());
	EXPECT_FALSE(rt.Log().Contains(TreeCreator::AllClearLine));
	mower.Cut(*proxies[1]);
	mower.Cut(*proxies[2]);
	rt.RunFrames(1);
	EXPECT_EQ(rt.Log().CountContaining(TreeCreator::AllClearLine), 1);
	EXPECT_TRUE(grove.activeTrees.empty());
}

// A field of grass strips with plain numbered materials: material i has red 0.1 * i, so a strip's
// red value tells which material it was given.
struct StripField {
	TestRuntime rt;
	LevelCreator* field = nullptr;

	explicit StripField(int materials, int atStart = 2, int storedCount = 0) {
		rt.Build([](SceneBuildContext&) {});
		// Has to be in Prefs before the field wakes, as the colour offset comes from it. With 0
		// nothing is written, which is the state of a first launch.
		if (storedCount > 0) Prefs::SetInt(LevelCreator::CuttedAreaKey, storedCount);
		SceneObject& o = rt.Create("Strips", {0, 0, 0});
		o.SetActive(false);
		field = &o.AddComponent<LevelCreator>();
		for (int i = 0; i < materials; ++i)
			field->grassMaterials.push_back({{0.1f * static_cast<float>(i), 0.6f, 0.2f, 1}});
		field->howManyAreaAtStart = atStart;
		field->areaTemplate = {"Strip", [](SceneObject& strip) {
			                       // The look starts inactive with both colliders off, so a
			                       // collider found enabled later was switched on by the field. It
			                       // must stay the strip's first child, where Look finds it.
			                       SceneObject& look = CreateObject("Look", &strip.GetTransform());
			                       AddPrimitive(look, PrimitiveType::Plane, Color::White());
			                       look.AddComponent<BoxCollider>().SetEnabled(false);
			                       look.AddComponent<MeshCollider>().SetEnabled(false);
			                       look.SetActive(false);
		                       }};
		o.SetActive(true);
		rt.RunFrames(1);
	}

	SceneObject& Look(size_t i) const { return field->areaList[i]->GetTransform().GetChild(0).GetObject(); }
	bool Active(size_t i) const { return Look(i).GetComponent<BoxCollider>()->Enabled(); }
	float Red(size_t i) const { return Look(i).GetComponent<MeshRenderer>()->material.color.r; }
};

TEST(LevelCreatorTest, StripsRunOnAlongZWithTheirColoursAndOneActiveAtATime) {
	StripField site(3, 2, 1);
	ASSERT_EQ(site.field->areaList.size(), 2u);
	EXPECT_NEAR(site.field->areaList[1]->GetTransform().Position().z, 25.0f, 1e-4f);
	EXPECT_FLOAT_EQ(site.Red(0), 0.1f); // the stored count moves the colours on by one
	EXPECT_TRUE(site.Active(0));
	EXPECT_FALSE(site.Active(1));
	// Finishing a strip saves the count, passes activity to the next strip and lays one more at
	// the far end, 25 m on.
	site.field->AreaCompleted();
	EXPECT_EQ(Prefs::GetInt(LevelCreator::CuttedAreaKey), 2);
	ASSERT_EQ(site.field->areaList.size(), 3u);
	EXPECT_FALSE(site.Active(0));
	EXPECT_TRUE(site.Active(1));
	// The offset is the count read at the start, 1, not the 2 just saved: that would give (2 + 2)
	// mod 3 = 1 and a red of 0.1.
	EXPECT_FLOAT_EQ(site.Red(2), 0.0f); // (1 + 2) mod 3
	EXPECT_NEAR(site.field->areaList[2]->GetTransform().Position().z, 50.0f, 1e-4f);
}

TEST(LevelCreatorTest, AFieldWithoutMaterialsOrWithOneStripSaysSoAndLaysNothing) {
	struct Case {
		int materials;
		int atStart;
		const char* line;
	};
	// Each case breaks one condition and meets the other, so the logged line shows which check
	// refused.
	for (const Case& c : {Case{0, 2, "no grass materials"}, Case{2, 1, "at least two strips"}}) {
		// Announced before the field is built, because the error is logged while the constructor
		// runs.
		ExpectLog(LogLevel::Error, c.line);
		StripField site(c.materials, c.atStart);
		EXPECT_TRUE(site.field->areaList.empty()) << c.line;
	}
}

} // namespace
