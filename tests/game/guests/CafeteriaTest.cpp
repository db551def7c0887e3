/*
 * Builds a small food truck scene and checks when a chair may be given out, when the counter
 * serves and when a tray reaches a guest. Truck wires the queue into the cafeteria and the
 * cafeteria into its chairs, so they are made in that order. A chair then goes through reserve,
 * sit, remove customer, release and clean, with frames run where the components need time to
 * react. Availability rests on two separate facts, that nobody holds the chair and that its place
 * is clean, and the tests vary them independently.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/guests/CafeteriaSystem/Cafeteria.h"
#include "game/guests/CafeteriaSystem/CafeteriaLineProcessor.h"
#include "game/guests/CafeteriaSystem/Chair.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/LineSystem/Line.h"
#include "game/world/StorageSystem/Stackpack.h"
#include "tests/game/guests/GuestSceneSupport.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace Engine;

constexpr Vec3 Far{0, 0, -30};

using GuestTest::EventWalker;

// A food truck with `chairs` chairs 4 m apart (each with its zone, table place and bubble) and a
// queue; meal trays are kind `b` of the world.
struct Truck {
	Truck(WorldScene& world, int chairCount) {
		line = world
		           .Spawn("FoodLine", {0, 0, 10},
		                  [](SceneObject& o) {
			                  // Four points to match the capacity of 4. The queue stands at z =
			                  // 10, so they lie at z = 10, 8.8, 7.6 and 6.4, the last one nearest
			                  // the chairs.
			                  for (int i = 0; i < 4; ++i)
				                  CreateObject(Line::LinePointPrefix + std::to_string(i), &o.GetTransform())
				                      .GetTransform()
				                      .SetLocalPosition({0, 0, -1.2f * static_cast<float>(i)});
			                  auto& l = o.AddComponent<Line>();
			                  l.capacity = 4;
			                  // The counter test expects its guest to hear exactly this name once
			                  // served.
			                  l.finishEvent = "FoodServed";
		                  })
		           .GetComponent<Line>();
		cafeteria = world
		                .Spawn("Truck", {},
		                       [&](SceneObject& o) { o.AddComponent<Cafeteria>().line = HandleOf(*line); })
		                .GetComponent<Cafeteria>();
		for (int i = 0; i < chairCount; ++i) {
			SceneObject& o = world.Spawn("Chair", {4.0f * static_cast<float>(i), 0, 0}, [&](SceneObject& c) {
				auto& box = c.AddComponent<BoxCollider>();
				box.isTrigger = true;
				box.size = {1.6f, 2, 1.6f};
				auto& chair = c.AddComponent<Chair>();
				chair.cafeteria = HandleOf(*cafeteria);
				// The chair keeps a pointer into the world, so the world must outlive the truck.
				// The kind must also be the one pushed on the player's stack, or the chair would
				// have nothing to take from it.
				chair.tabledotSO = &world.b;
				chair.cleanableObject =
				    HandleOf(CreateObject("Place", &c.GetTransform()).AddComponent<CleanableObject>());
				chair.needFoodCanvas = CreateObject("Bubble", &c.GetTransform()).GetHandle();
			});
			chairs.push_back(o.GetComponent<Chair>());
		}
		world.rt.RunFrames(1); // the chairs register
	}
	Line* line = nullptr;
	Cafeteria* cafeteria = nullptr;
	std::vector<Chair*> chairs;
};

// Dirty the way the game does it: a guest held the chair and left.
void Dirty(WorldScene& world, Chair& chair) {
	// The dirt comes from a customer being removed, so one has to be set first, even on a chair
	// nobody sat on.
	chair.SetCustomer(&world.rt.Create("Leaver"));
	chair.RemoveCustomer();
}

// One row of the truth table: available is true exactly when held is false and clean is true. The
// name becomes the test's suffix, so it must be unique and made of letters, digits or underscores.
struct ChairCase {
	const char* name;
	bool held, clean, available;
};

const ChairCase ChairCases[] = {
    {"FreeAndClean", false, true, true},
    {"FreeButDirty", false, false, false},
    {"HeldAndClean", true, true, false},
    {"HeldAndDirty", true, false, false},
};

class ChairAvailabilityTest : public testing::TestWithParam<ChairCase> {};

TEST_P(ChairAvailabilityTest, AChairIsGivenOutOnlyFreeAndClean) {
	const ChairCase& row = GetParam();
	WorldScene world;
	Truck truck(world, 1);
	Chair& chair = *truck.chairs[0];
	// Dirtying comes before holding because Dirty ends by removing the customer; the other way
	// round it would take the guest off the chair again and the HeldAndDirty row would test a free
	// one.
	if (!row.clean) Dirty(world, chair);
	if (row.held) chair.SetCustomer(&world.rt.Create("Guest"));
	world.rt.RunFrames(1);
	EXPECT_EQ(chair.IsAvailable(), row.available);
	EXPECT_EQ(truck.cafeteria->HasAvailableChair(), row.available);
	// A successful reservation holds the chair from here on, which the next check relies on. With
	// no chair to give, the result is null.
	EXPECT_EQ(truck.cafeteria->ReserveChair(world.rt.Create("Next")), row.available ? &chair : nullptr);
	// AllIsAvailable looks at holders and not at dirt, so it must be the opposite of the bracket.
	// FreeAndClean: the chair was just reserved, so false against true. FreeButDirty: nobody holds
	// it, so true against false. In both held rows it is false against true.
	EXPECT_FALSE(truck.cafeteria->AllIsAvailable() == (row.held || row.available));
	GuestTest::ExpectQuietLog(world.rt.Log());
}

INSTANTIATE_TEST_SUITE_P(Table, ChairAvailabilityTest, testing::ValuesIn(ChairCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CafeteriaTest, ReservationsPickAmongTheFreeCleanChairsAndNeverAnother) {
	WorldScene world;
	Truck truck(world, 4);
	truck.chairs[0]->SetCustomer(&world.rt.Create("Seated"));
	Dirty(world, *truck.chairs[1]);
	std::set<Chair*> picked;
	// Picking does not reserve: 60 calls on two free chairs can succeed only if a picked chair
	// stays free. If both are equally likely, the chance that one of them never comes up is 2 to
	// the power of -59, so the size check below does not fail by bad luck.
	for (int i = 0; i < 60; ++i) {
		Chair* chair = truck.cafeteria->GetAvailableChair();
		ASSERT_TRUE(chair == truck.chairs[2] || chair == truck.chairs[3]);
		picked.insert(chair);
	}
	EXPECT_EQ(picked.size(), 2u);
	Chair* reserved = truck.cafeteria->ReserveChair(world.rt.Create("Guest"));
	ASSERT_NE(reserved, nullptr);
	truck.cafeteria->ReleaseChair(*reserved);
	EXPECT_TRUE(reserved->IsAvailable());
	EXPECT_FALSE(truck.cafeteria->AllIsAvailable()); // chair 0 is still held
	GuestTest::ExpectQuietLog(world.rt.Log());
}

// The counter serves only while a chair is free and clean; blocked, its bar stays at 0.
TEST(CafeteriaLineProcessorTest, TheCounterIsBlockedWhileEveryChairIsHeldOrDirty) {
	WorldScene world;
	Truck truck(world, 2);
	Ui::Image& bar = world.rt.Create("Bar").AddComponent<Ui::Image>();
	// Starts the bar at a known 0, so that any progress made while the counter is blocked shows up
	// in the check below.
	bar.SetFillAmount(0.0f);
	auto& counter = *world
	                     .Spawn("Counter", {10, 0, 14},
	                            [&](SceneObject& o) {
		                            auto& box = o.AddComponent<BoxCollider>();
		                            box.isTrigger = true;
		                            box.size = {2, 0.2f, 2};
		                            auto& p = o.AddComponent<CafeteriaLineProcessor>();
		                            p.cafeteria = HandleOf(*truck.cafeteria);
		                            p.line = HandleOf(*truck.line);
		                            p.fill = HandleOf(bar);
	                            })
	                     .GetComponent<CafeteriaLineProcessor>();
	SceneObject& guest = world.rt.Create("Guest", {0, 0, 5});
	EventWalker& walker = guest.AddComponent<EventWalker>();
	truck.line->AddCustomer(guest);
	// One chair held and one dirty, so both ways of being unavailable block the counter together.
	truck.chairs[0]->SetCustomer(&world.rt.Create("Seated"));
	Dirty(world, *truck.chairs[1]);
	// The worker stands at the centre of the counter's zone throughout, so the chairs are the one
	// thing holding service back.
	GuestTest::Worker(world.rt, "Processor", {10, 0, 14});
	world.rt.RunSeconds(5.0f);
	EXPECT_TRUE(walker.heard.empty());
	EXPECT_EQ(bar.FillAmount(), 0.0f);
	EXPECT_FALSE(counter.processStarted);
	// Cleaning this chair is enough to open the counter, as chair 0 stays held to the end.
	truck.chairs[1]->cleanableObject->Clean();
	world.rt.RunSeconds(3.1f);
	// Comparing the whole list also catches a guest who is served twice.
	EXPECT_EQ(walker.heard, std::vector<std::string>{"FoodServed"});
	EXPECT_EQ(truck.line->Count(), 0);
	GuestTest::ExpectQuietLog(world.rt.Log());
}

// One tray per seated guest: nothing before the guest sits, one tray after, never a second one;
// when the guest leaves, the tray goes and the place is dirty.
TEST(ChairTest, DeliversOneTrayToASeatedGuestAndClearsUpWhenTheGuestLeaves) {
	WorldScene world;
	Truck truck(world, 1);
	Chair& chair = *truck.chairs[0];
	Player& player = world.MakePlayer(Far, 5);
	Stackpack& stack = *player.stackpack;
	for (int i = 0; i < 2; ++i)
		ASSERT_TRUE(stack.Push(world.Item(world.b)));
	// One trip to the chair and back. Far lies well outside the 1.6 m zone, and the frames run
	// there let the chair see the player leave, so the next visit counts as a new entry.
	auto visit = [&] {
		player.GetTransform().SetPosition(chair.GetTransform().Position());
		world.rt.RunFrames(20);
		player.GetTransform().SetPosition(Far);
		world.rt.RunFrames(3);
	};
	ASSERT_EQ(truck.cafeteria->ReserveChair(world.rt.Create("Guest")), &chair);
	visit();
	EXPECT_FALSE(chair.HasTray()) << "delivered before the guest sat down";
	chair.Sitted();
	EXPECT_TRUE(chair.needFoodCanvas->ActiveSelf());
	// The stack starts with two trays. The first visit hands one over; the second comes with one
	// still in hand and must leave it there, hence a total of 1.
	visit();
	visit();
	EXPECT_TRUE(chair.HasTray());
	EXPECT_EQ(stack.GetTotalAmount(), 1);
	EXPECT_FALSE(chair.needFoodCanvas->ActiveSelf());
	// Taken while the tray is still on the table, since its removal can be checked afterwards only
	// through a handle that outlives it.
	const Handle<SceneObject> tray = chair.resourceTabledot;
	// The customer is removed before the chair is released, as in the unfed case below. The chair
	// is then free but dirty, so it stays unavailable until its place is cleaned.
	chair.RemoveCustomer();
	truck.cafeteria->ReleaseChair(chair);
	world.rt.RunFrames(2);
	EXPECT_FALSE(tray.IsAlive());
	EXPECT_FALSE(chair.isCleaned);
	EXPECT_FALSE(chair.IsAvailable());
	chair.cleanableObject->Clean();
	EXPECT_TRUE(chair.IsAvailable());
	GuestTest::ExpectQuietLog(world.rt.Log());
}

// A guest who leaves unfed takes the food bubble with it.
TEST(ChairTest, AnUnfedGuestLeavingHidesTheBubble) {
	WorldScene world;
	Truck truck(world, 1);
	Chair& chair = *truck.chairs[0];
	ASSERT_EQ(truck.cafeteria->ReserveChair(world.rt.Create("Guest")), &chair);
	chair.Sitted();
	world.rt.RunFrames(20);
	chair.RemoveCustomer();
	truck.cafeteria->ReleaseChair(chair);
	// More frames after the guest has gone, so a bubble switched on again by a later update would
	// be noticed.
	world.rt.RunFrames(20);
	EXPECT_FALSE(chair.needFoodCanvas->ActiveSelf());
	EXPECT_FALSE(chair.isSitted);
	EXPECT_TRUE(truck.cafeteria->AllIsAvailable());
	GuestTest::ExpectQuietLog(world.rt.Log());
}

} // namespace
