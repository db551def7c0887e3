/*
 * Checks how fast zones move items between a player's carried stack and a source or tray. Each
 * table row builds a zone at the origin while the player waits at z = -20; the shared test then
 * moves the player in, runs frames to each checkpoint and compares the change in the stack's
 * total. Two separate tests cover what that table can't show: which item a tray input picks, and
 * what a crate keeps when the player leaves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/world/ArcadeIdleTriggers/Box.h"
#include "game/world/ArcadeIdleTriggers/BoxTrigger.h"
#include "game/world/ArcadeIdleTriggers/Crate.h"
#include "game/world/ArcadeIdleTriggers/TrayInputTrigger.h"
#include "game/world/ArcadeIdleTriggers/TrayOutputTrigger.h"
#include "game/world/ArcadeIdleTriggers/UnlimitedAreaTrigger.h"
#include "game/world/Hanger.h"
#include "tests/game/world/WorldScene.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

// Places one zone at the origin; the player then stands in it from frame 0.
using ZoneSetup = std::function<void(WorldScene&, Stackpack&)>;

// Times in `moves` must ascend, because the test runs only the difference between neighbours.
// Counts are totals since entry, whether the stack grew or shrank.
struct Cadence {
	const char* name;
	ZoneSetup setup;
	int stackCapacity;
	std::vector<std::pair<float, int>> moves; // (seconds standing, items moved so far)
};

// The result of AddItem is ignored, so `held` must fit the capacity and the filters must be empty
// or include kind a; otherwise the tray starts with fewer items.
Tray& TrayWith(WorldScene& w, int capacity, std::vector<const ResourceSO*> filters, int held) {
	Tray& tray = w.MakeTray({0, 0, 4}, capacity, std::move(filters));
	for (int i = 0; i < held; ++i)
		tray.AddItem(w.Item(w.a));
	return tray;
}

const Cadence Cadences[] = {
    // Accumulating every 0.2 s, counted from the first step inside, until the stack is full.
    {"Crate",
     [](WorldScene& w, Stackpack&) { w.MakeZone<Crate>({}, [&](Crate& c) { c.resourceSO = &w.a; }); },
     3,
     {{0.1f, 0}, {0.3f, 1}, {0.55f, 2}, {1.5f, 3}}},
    {"Endless source",
     [](WorldScene& w, Stackpack&) {
	     // The checkpoints fit about one item a second: none by 0.9 s, one by 1.5 s, two by 2.5 s.
	     // Capacity 5 is never the limit.
	     w.MakeZone<UnlimitedAreaTrigger>({}, [&](UnlimitedAreaTrigger& u) { u.resourceSO = &w.a; });
     },
     5,
     {{0.9f, 0}, {1.5f, 1}, {2.5f, 2}}},
    {"Box of three",
     [](WorldScene& w, Stackpack&) {
	     Hanger& rail = *w.Spawn("Rail", {9, 0, 9}, [&](SceneObject& o) {
		                      o.AddComponent<Hanger>().filters = {&w.b};
	                      }).GetComponent<Hanger>();
	     (void)rail;
	     // The rail, filtered to kind b, has run a frame before the box appears; the box is given
	     // no kind or count here.
	     w.rt.RunFrames(1);
	     SceneObject& boxObject = w.Spawn("Box", {0, 0, 3}, [](SceneObject& o) { o.AddComponent<Box>(); });
	     w.MakeZone<BoxTrigger>({}, [&](BoxTrigger& t) { t.box = HandleOf(*boxObject.GetComponent<Box>()); });
     },
     5,
     {{0.3f, 1}, {0.55f, 2}, {2.0f, 3}}},
    // Counting down from 0: the first item moves in the first counted step, then every 0.5 s.
    {"Tray input",
     [](WorldScene& w, Stackpack& stack) {
	     // Three items against four tray slots: the count stops at 3 because the stack runs out,
	     // not because the tray fills.
	     for (int i = 0; i < 3; ++i)
		     stack.Push(w.Item(w.a));
	     Tray& tray = TrayWith(w, 4, {&w.a}, 0);
	     w.MakeZone<TrayInputTrigger>({}, [&](TrayInputTrigger& t) { t.tray = HandleOf(tray); });
     },
     5,
     {{0.1f, 1}, {0.45f, 1}, {0.7f, 2}, {1.2f, 3}, {3.0f, 3}}},
    {"Tray output",
     [](WorldScene& w, Stackpack&) {
	     // Here the stack is the limit: it holds 2, so one of the tray's three items stays behind.
	     Tray& tray = TrayWith(w, 4, {}, 3);
	     w.MakeZone<TrayOutputTrigger>({}, [&](TrayOutputTrigger& t) { t.tray = HandleOf(tray); });
     },
     2,
     {{0.1f, 1}, {0.7f, 2}, {3.0f, 2}}},
};

class TransferZoneTest : public ::testing::TestWithParam<Cadence> {};

TEST_P(TransferZoneTest, MovesOneItemPerTick) {
	const Cadence& c = GetParam();
	WorldScene world;
	Player& player = world.MakePlayer({0, 0, -20}, c.stackCapacity);
	Stackpack& stack = *player.stackpack.Get();
	c.setup(world, stack);
	// Read after setup, since the tray input row has already pushed three items by then.
	const int before = stack.GetTotalAmount();
	player.GetTransform().SetPosition({0, 0, 0});
	float now = 0;
	for (auto [t, expected] : c.moves) {
		// Rounding keeps a quotient just below a whole number from losing a frame: 0.1 s to 0.3 s
		// is 10 frames.
		world.rt.RunFrames(static_cast<int>(std::lround((t - now) / 0.02f)));
		now = t;
		EXPECT_EQ(std::abs(stack.GetTotalAmount() - before), expected) << "at " << t << " s";
	}
	world.rt.RunSeconds(1.0f); // every flight has landed: the pile matches the counts
	EXPECT_EQ(static_cast<int>(stack.ResourceStack().size()), stack.GetTotalAmount());
	EXPECT_EQ(stack.LayoutTransform()->ChildCount(), stack.GetTotalAmount());
}

// GoogleTest accepts no spaces in test names, so "Box of three" becomes "Boxofthree".
INSTANTIATE_TEST_SUITE_P(Zones, TransferZoneTest, ::testing::ValuesIn(Cadences), [](const auto& info) {
	std::string name = info.param.name;
	std::erase(name, ' ');
	return name;
});

TEST(TransferZoneRulesTest, TrayInputTakesTheFirstFilterKindFromAnywhereInThePile) {
	WorldScene world;
	Player& player = world.MakePlayer({0, 0, -20}, 5);
	Stackpack& stack = *player.stackpack.Get();
	for (const ResourceSO* k : {&world.a, &world.b, &world.a})
		stack.Push(world.Item(*k));
	Tray& tray = world.MakeTray({0, 0, 4}, 4, {&world.b, &world.a});
	world.MakeZone<TrayInputTrigger>({}, [&](TrayInputTrigger& t) { t.tray = HandleOf(tray); });
	player.GetTransform().SetPosition({});
	// Long enough to enter and move the first item, too short for the 0.5 s wait before the
	// second. Kind b leaves from the middle of the pile although an a lies on top.
	world.rt.RunFrames(3);
	ASSERT_EQ(tray.Count(), 1);
	EXPECT_EQ(tray.Resources()[0]->data, &world.b);
	world.rt.RunSeconds(0.55f);
	ASSERT_EQ(tray.Count(), 2);
	EXPECT_EQ(stack.ResourceStack().size(), 1u);
}

TEST(TransferZoneRulesTest, CrateKeepsItsTimerAcrossVisitsAndLeavingForgetsTheStack) {
	WorldScene world;
	Player& player = world.MakePlayer({0, 0, -20}, 5);
	Crate& crate = world.MakeZone<Crate>({}, [&](Crate& c) { c.resourceSO = &world.a; });
	player.GetTransform().SetPosition({});
	world.rt.RunFrames(9); // 8 counted steps
	player.GetTransform().SetPosition({0, 0, -20});
	world.rt.RunFrames(5);
	EXPECT_FALSE(crate.stackpack.IsAlive());
	EXPECT_TRUE(world.rt.Log().Contains(PlayerZone::ExitLine));
	// 8 × 0.02 s = 0.16 s: the five frames away neither reset the timer nor advanced it.
	EXPECT_NEAR(crate.Timer(), 0.16f, 1e-4f);
	player.GetTransform().SetPosition({});
	// 0.16 + 0.06 = 0.22 s yields an item; a timer restarted at zero would have reached only 0.06
	// s.
	world.rt.RunFrames(4); // enter, then 3 counted steps: past 0.2 s
	EXPECT_EQ(player.stackpack->GetTotalAmount(), 1);
}

} // namespace
