/*
 * Checks how upgrade levels turn into a worker's stats: work rate, walking and running speed, and
 * stack capacity. Each stat component reads its own upgrade asset at the first frame and again
 * when an "OnUpgrade" event carries a matching key. The results are checked on the component and
 * also where they are passed on, which is the graph's blackboard for speeds and the Stackpack for
 * capacity. Raise stands in for a purchase, so no manager, money or button is involved.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/graph/GraphOwner.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/progression/SkillSpeedUpgrade.h"
#include "game/progression/SpeedUpgrade.h"
#include "game/progression/StackCapacityUpgrade.h"
#include "game/world/StorageSystem/Stackpack.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;
using TamrokGame::UpgradeSystem::Upgrade;

// "stack_twin" shares its key with "stack": a second asset for the same upgrade (the ad button's).
const char* UpgradesJson = R"([
  {"name": "skill", "maxLevel": 2},
  {"name": "speed", "maxLevel": 6},
  {"name": "stack", "maxLevel": 10},
  {"name": "stack_twin", "key": "stack", "maxLevel": 10},
  {"name": "other", "maxLevel": 10}
])";

// A worker with all three stats; base speed 4 and run speed 6, stack starting at 2.
class UpgradeStatsTest : public testing::Test {
protected:
	void SetUp() override {
		TamrokGame::UpgradeSystem::RegisterUpgradeAssets(AssetSystem::Current());
		AssetSystem::Current().LoadTexts({{"upgrades.json", UpgradesJson}});
	}
	void BuildWorker(bool withFsm) {
		rt.Build([&](SceneBuildContext& ctx) {
			auto& o = ctx.CreateObject("Worker");
			auto& graph = o.AddComponent<Graph::GraphOwner>();
			// The graph is needed only for its blackboard, so it is kept from running.
			graph.startOnEnable = false;
			stackpack = &o.AddComponent<Stackpack>();
			skill = &o.AddComponent<SkillSpeedUpgrade>();
			skill->upgrade = Get("skill");
			speed = &o.AddComponent<SpeedUpgrade>();
			speed->upgrade = Get("speed");
			speed->baseSpeed = 4.0f;
			speed->baseRunSpeed = 6.0f;
			// Without this link the graph still exists on the worker, which lets a test prove that
			// its blackboard stays untouched.
			if (withFsm) speed->fsmOwner = HandleOf(graph);
			stack = &o.AddComponent<StackCapacityUpgrade>();
			stack->upgrade = Get("stack");
			stack->stackpack = HandleOf(*stackpack);
			owner = &graph;
		});
		rt.RunFrames(1);
	}
	static Upgrade* Get(const char* name) { return Assets<Upgrade>::Get(name); }
	// Writes the level straight into the asset and then announces it. Nothing here limits the
	// level to maxLevel, so the table can raise "skill" to 9 although its maximum is 2.
	static void Raise(const char* name, int level) {
		Get(name)->level = level;
		EventManager::TriggerEvent("OnUpgrade", *Get(name));
	}

	TestRuntime rt;
	Graph::GraphOwner* owner = nullptr;
	Stackpack* stackpack = nullptr;
	SkillSpeedUpgrade* skill = nullptr;
	SpeedUpgrade* speed = nullptr;
	StackCapacityUpgrade* stack = nullptr;
};

// One row: the level given to all three upgrades and the stats expected from it.
struct Levels {
	int level;
	float rate, walk, run;
	int capacity;
};

// Speed maps levels 1..(1.5 × base) onto base..1.5 × base, so the run speed (6, top 9) climbs
// more slowly per level than the walk (4, top 6) and both stop at their top.
const Levels LevelTable[] = {
    {1, 1.0f, 4.0f, 6.0f, 2},
    {2, 2.0f, 4.4f, 6.375f, 3},
    {5, 2.0f, 5.6f, 7.5f, 6},
    {9, 2.0f, 6.0f, 9.0f, 10},
};

// At level 2 the walk is 4 + 2 * (1 / 5) = 4.4 and the run 6 + 3 * (1 / 8) = 6.375. At level 9 the
// walk has already stopped at 6 while the run just reaches 9. Capacity gains one per level from
// its start of 2, so level 5 gives 2 + 4 = 6, and the rate stays at 2 from level 2 on.
TEST_F(UpgradeStatsTest, EachLevelGivesItsRateSpeedsAndCapacityOnTheMatchingUpgrade) {
	BuildWorker(true);
	for (const Levels& l : LevelTable) {
		Raise("skill", l.level);
		Raise("speed", l.level);
		Raise("stack", l.level);
		EXPECT_FLOAT_EQ(skill->SpeedRate(), l.rate) << l.level;
		// The static lookup from the worker object must agree with the component's own value.
		EXPECT_FLOAT_EQ(SkillSpeedUpgrade::RateOf(skill->Object()), l.rate) << l.level;
		EXPECT_FLOAT_EQ(speed->Speed(), l.walk) << l.level;
		EXPECT_FLOAT_EQ(speed->RunSpeed(), l.run) << l.level;
		// The blackboard is compared exactly, unlike the component's value two lines up, so the
		// written number must be the very same float as in the table.
		EXPECT_EQ(*owner->blackboard.GetValue<float>("Speed"), l.walk) << l.level;
		EXPECT_EQ(*owner->blackboard.GetValue<float>("RunSpeed"), l.run) << l.level;
		EXPECT_FLOAT_EQ(stack->StackCapacity(), static_cast<float>(l.capacity)) << l.level;
		EXPECT_EQ(stackpack->capacity, l.capacity) << l.level;
	}
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
}

TEST_F(UpgradeStatsTest, LevelsRaisedBeforeTheFirstFrameAreReadThen) {
	// Levels are set with no event, so the right values below can only come from the read at
	// start.
	Get("skill")->level = 2;
	Get("stack")->level = 5;
	BuildWorker(true);
	EXPECT_FLOAT_EQ(skill->SpeedRate(), 2.0f);
	EXPECT_EQ(stackpack->capacity, 6);
}

TEST_F(UpgradeStatsTest, AnotherKeyLeavesValuesAndASharedKeyRecomputes) {
	BuildWorker(true);
	// The new levels are left unannounced on purpose. If the event for "other" caused a recompute,
	// the old values checked below would change.
	Get("skill")->level = 2;
	Get("speed")->level = 6;
	Get("stack")->level = 4;
	Raise("other", 3);
	EXPECT_FLOAT_EQ(skill->SpeedRate(), 1.0f);
	EXPECT_FLOAT_EQ(speed->Speed(), 4.0f);
	EXPECT_EQ(stackpack->capacity, 2);

	Raise("stack_twin", 1); // same key as "stack": counts, and reads its own asset's level 4
	// The asset "stack" is at level 4, so 2 + 3 = 5; reading the twin's level 1 would have given
	// 2.
	EXPECT_EQ(stackpack->capacity, 5);
}

TEST_F(UpgradeStatsTest, WithoutAGraphOwnerSpeedsAreComputedButNoVariableIsWritten) {
	BuildWorker(false);
	Raise("speed", 2);
	EXPECT_FLOAT_EQ(speed->Speed(), 4.4f);
	EXPECT_TRUE(owner->blackboard.Names().empty());
}

// Callers may ask for the rate of an object that has no SkillSpeedUpgrade; they get the neutral
// factor 1.
TEST_F(UpgradeStatsTest, AWorkerWithoutTheComponentWorksAtRateOne) {
	SceneObject& other = rt.Create("Guest");
	EXPECT_FLOAT_EQ(SkillSpeedUpgrade::RateOf(other), 1.0f);
}

} // namespace
