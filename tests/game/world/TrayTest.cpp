/*
 * Exercises a tray directly, then through the two components that fill it: one on a timer, one
 * from a saved count. The tests watch the item count together with the layout's children, so an
 * item that was refused but left parented shows up as a mismatch. Listeners record the tray's
 * events, and time passes only where a test runs frames.
 */
#include <gtest/gtest.h>

#include "game/world/MachineSystem/TrayAutoFiller.h"
#include "game/world/MachineSystem/TraySaver.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace Engine;

class TrayTest : public ::testing::Test {
protected:
	WorldScene world;
};

TEST_F(TrayTest, FiltersAndCapacityDecideWhatIsTaken) {
	struct Case {
		std::vector<const ResourceSO*> filters;
		std::vector<const ResourceSO*> offered;
		std::vector<bool> taken;
	};
	// In the first case b fails the filter, four a's fill the tray and the fifth finds no room.
	// The second shows that an empty filter list takes every kind offered.
	const Case cases[] = {
	    {{&world.a},
	     {&world.b, &world.a, &world.a, &world.a, &world.a, &world.a},
	     {false, true, true, true, true, false}},
	    {{}, {&world.a, &world.b, &world.c}, {true, true, true}},
	};
	for (const Case& c : cases) {
		Tray& tray = world.MakeTray({}, 4, c.filters);
		std::vector<bool> full;
		tray.onTrayChanged.AddListener([&](bool isFull) { full.push_back(isFull); });
		for (size_t i = 0; i < c.offered.size(); ++i) {
			Resource& item = world.Item(*c.offered[i]);
			EXPECT_EQ(tray.AddItem(item), c.taken[i]) << i;
			EXPECT_EQ(item.GetTransform().Parent() == &tray.LayoutTransform(), c.taken[i]) << i;
		}
		EXPECT_EQ(tray.IsFull(), tray.Count() == 4);
		// Calling back() on an empty vector is undefined, so the last event is compared only if
		// there was one.
		if (!full.empty()) {
			EXPECT_EQ(full.back(), tray.IsFull());
		}
	}
}

TEST_F(TrayTest, PopAnnouncesChangeOrEmptyingAndNothingWhenEmpty) {
	Tray& tray = world.MakeTray({}, 4, {});
	int emptied = 0;
	std::vector<bool> changed;
	tray.onTrayChanged.AddListener([&](bool f) { changed.push_back(f); });
	tray.onTrayEmptied.AddListener([&] { ++emptied; });
	for (int i = 0; i < 3; ++i)
		tray.AddItem(world.Item(world.a));
	// Drops the events from the three adds, leaving only those the pops raise.
	changed.clear();
	Resource* top = tray.PopItem();
	ASSERT_NE(top, nullptr);
	EXPECT_EQ(top->GetTransform().Parent(), nullptr);
	EXPECT_EQ(changed, std::vector<bool>{false});
	tray.PopItem();
	tray.PopItem();
	EXPECT_EQ(emptied, 1);
	EXPECT_EQ(changed.size(), 2u); // the last pop raised only the emptying
	EXPECT_EQ(tray.PopItem(), nullptr);
	EXPECT_EQ(emptied, 1);
	tray.AddItem(world.Item(world.a));
	tray.AddItem(world.Item(world.a));
	changed.clear();
	// Two items are already held, so lowering the capacity to 2 makes the tray full and must
	// announce it without any item moving.
	tray.SetCapacity(2);
	EXPECT_EQ(changed, std::vector<bool>{true});
}

// A filler's kind the tray refuses must not leave an orphan under the layout taking a slot.
TEST_F(TrayTest, AutoFillerFillsEachIntervalAndDestroysWhatTheTrayRefuses) {
	struct Case {
		const char* name;
		const ResourceSO* kind;
		int expected;
	};
	for (const Case& c : {Case{"accepted", &world.a, 4}, Case{"refused", &world.b, 0}}) {
		Tray& tray = world.MakeTray({}, 4, {&world.a});
		world.Spawn("Filler", {}, [&](SceneObject& o) {
			auto& filler = o.AddComponent<TrayAutoFiller>();
			filler.tray = HandleOf(tray);
			filler.resourceSOs = {c.kind};
		});
		world.rt.RunFrames(250); // five intervals of 1 s
		// Five intervals meet four slots, so the accepted kind stops at 4 while the refused kind
		// leaves neither an item nor a child.
		EXPECT_EQ(tray.Count(), c.expected) << c.name;
		EXPECT_EQ(tray.LayoutTransform().ChildCount(), c.expected) << c.name;
	}
}

TEST_F(TrayTest, AutoFillerTimerWaitsWhileTheTrayIsFull) {
	Tray& tray = world.MakeTray({}, 2, {});
	world.Spawn("Filler", {}, [&](SceneObject& o) {
		auto& filler = o.AddComponent<TrayAutoFiller>();
		filler.tray = HandleOf(tray);
		filler.resourceSOs = {&world.a};
	});
	world.rt.RunFrames(110);
	ASSERT_EQ(tray.Count(), 2);
	world.rt.RunFrames(100); // full: the timer stands still
	// PopItem only detaches the item, so the test destroys it itself.
	Destroy(tray.PopItem()->Object());
	// 0.8 s after the pop there is still no refill, and 25 frames later, at 1.3 s, there is. A
	// timer that had saved up the 2 s spent full would have refilled at once.
	world.rt.RunFrames(40);
	EXPECT_EQ(tray.Count(), 1);
	world.rt.RunFrames(25);
	EXPECT_EQ(tray.Count(), 2);
}

TEST_F(TrayTest, SaverRestoresOnlyTheMissingItemsAndIgnoresMalformedRecords) {
	Tray& tray = world.MakeTray({}, 4, {&world.a, &world.b});
	tray.AddItem(world.Item(world.a));
	tray.AddItem(world.Item(world.b));
	auto& saver = tray.Object().AddComponent<TraySaver>();
	saver.tray = HandleOf(tray);
	// The record is a total, not an amount to add: the first load raises 2 to 3 and the second
	// adds nothing.
	for (const char* record : {"3", "3"}) {
		saver.OnLoad(record);
		EXPECT_EQ(tray.Count(), 3);
		EXPECT_EQ(tray.LayoutTransform().ChildCount(), 3);
	}
	EXPECT_EQ(saver.OnSave(), "3");
	for (const Handle<Resource>& h : tray.Resources())
		EXPECT_TRUE(h->data == &world.a || h->data == &world.b);
	// The last value fits a 32-bit int, so it tests an excessive count rather than a failed number
	// conversion.
	for (const char* bad : {"three", "-3", "1000000000"}) {
		// Without this, a line left by the previous record would satisfy the check below.
		world.rt.Log().Clear();
		saver.OnLoad(bad);
		EXPECT_EQ(tray.Count(), 3) << bad;
		EXPECT_TRUE(world.rt.Log().Contains(TraySaver::MalformedLine)) << bad;
	}
	// One expectation claims all three warnings; it may come last because the guard judges only
	// when the test ends.
	ExpectLog(LogLevel::Warning, TraySaver::MalformedLine);
}

} // namespace
