/*
 * Follows a room through being listed, filled, dirtied and cleaned, and checks when it counts as
 * available. A room needs a free place and no active dirty object to be taken; the manager's
 * signal is counted in `raised`. Guests reach a room either by a direct AddPrisoner or through
 * ProcessingComplete, which settles both the room and the place.
 */
#include <gtest/gtest.h>

#include "game/guests/Customer.h"
#include "game/guests/RoomManager.h"
#include "tests/game/guests/GuestSceneSupport.h"

namespace {

using namespace GuestTest;

class RoomTest : public testing::Test {
protected:
	void SetUp() override {
		rt.Build([](SceneBuildContext&) {});
		RoomManager::Instance().OnRoomAvailable.AddListener([this] { ++raised; });
	}
	Customer& Guest(const char* name) { return rt.Create(name).AddComponent<Customer>(); }
	static CleanableObject& Cleanable(const Room& room, int i) {
		return *room.Cleanables()[static_cast<size_t>(i)].Get();
	}

	TestRuntime rt;
	int raised = 0;
};

TEST_F(RoomTest, ALeavingGuestDirtiesTheRoomUntilEveryActiveObjectIsCleaned) {
	Room& room = MakeRoom(rt, {0, 0, 0}, 2, {"Bed", "Rug", "OldLamp"});
	Cleanable(room, 2).GetObject().SetActive(false); // an inactive level's object
	room.AddRoomList();
	EXPECT_EQ(raised, 1);
	rt.RunFrames(2);

	Customer& guest = Guest("A");
	room.AddPrisoner(guest);
	EXPECT_TRUE(room.IsAvailable()); // one of two places, clean
	room.RemovePrisoner(guest);
	// Leaving raises the signal even though the room is dirty once the call returns, so the signal
	// alone does not mean a room can be taken.
	EXPECT_EQ(raised, 2);
	EXPECT_FALSE(room.IsAvailable());
	EXPECT_FALSE(Cleanable(room, 0).IsCleaned());
	EXPECT_TRUE(Cleanable(room, 2).IsCleaned()); // neither dirtied nor blocking
	EXPECT_EQ(room.NextCleanableObject(), &Cleanable(room, 0).GetTransform());

	Cleanable(room, 0).Clean();
	EXPECT_EQ(raised, 2); // the rug is still dirty
	EXPECT_FALSE(RoomManager::Instance().HasAvailableRoom());
	Cleanable(room, 1).Clean();
	EXPECT_EQ(raised, 3);
	EXPECT_EQ(RoomManager::Instance().GetAvailableRoom(), &room);
	EXPECT_EQ(room.NextCleanableObject(), nullptr);
}

TEST_F(RoomTest, TheZoneCleansAfterOneSecondOfPresenceKeptAcrossALeave) {
	Room& room = MakeRoom(rt, {0, 0, 0}, 1, {"Bed"});
	room.AddRoomList();
	rt.RunFrames(2);
	room.UnCleanAllObjects();
	rt.RunSeconds(0.2f); // the zone scales up
	SceneObject& player = Worker(rt, "Player", Cleanable(room, 0).GetTransform().Position());
	rt.RunSeconds(0.6f);
	player.GetTransform().SetPosition({20, 0, 20});
	rt.RunSeconds(0.5f);
	// Time outside must not count: 0.6 + 0.5 = 1.1 s would already have cleaned the bed.
	EXPECT_FALSE(Cleanable(room, 0).IsCleaned());
	player.GetTransform().SetPosition(Cleanable(room, 0).GetTransform().Position());
	rt.RunSeconds(0.3f);
	EXPECT_FALSE(Cleanable(room, 0).IsCleaned());
	// Presence is now 0.6 + 0.3 + 0.2 = 1.1 s; if leaving had reset it, there would be only 0.5 s.
	rt.RunSeconds(0.2f);
	EXPECT_TRUE(Cleanable(room, 0).IsCleaned());
	EXPECT_TRUE(room.IsAvailable());
}

TEST_F(RoomTest, AGuestTakesTheLowestPlaceNoGuestHolds) {
	Room& room = MakeRoom(rt, {0, 0, 0}, 2);
	room.AddRoomList();
	rt.RunFrames(2);
	Customer& a = Guest("A");
	Customer& b = Guest("B");
	Customer& c = Guest("C");
	a.ProcessingComplete();
	b.ProcessingComplete();
	EXPECT_EQ(a.PlaceIndex(), 0);
	EXPECT_EQ(b.PlaceIndex(), 1);
	a.SleepCompleted(); // no cleanables: the room stays available
	c.ProcessingComplete();
	EXPECT_EQ(c.PlaceIndex(), 0); // counting guests would give 1, B's bed
	EXPECT_EQ(c.room.Get(), &room);
	EXPECT_FALSE(room.IsAvailable());
}

TEST_F(RoomTest, FurnishingLevelsOutOfRangeDoNothing) {
	Room& room = MakeRoom(rt, {0, 0, 0}, 1);
	SceneObject& bare = rt.Create("Bare");
	SceneObject& deluxe = rt.Create("Deluxe");
	deluxe.SetActive(false);
	room.roomLevels = {{{{bare.GetHandle(), true}}}, {{{deluxe.GetHandle(), false}}}};
	room.DeactivateOldRoomLevel(); // level 0: there is no old level
	EXPECT_TRUE(bare.ActiveSelf());
	// The level goes from 0 to 1: the object of entry 0 is hidden and that of entry 1 scales up,
	// which is over within 0.6 s.
	room.OpenNewRoomLevel();
	EXPECT_FALSE(bare.ActiveSelf());
	EXPECT_TRUE(deluxe.ActiveSelf());
	rt.RunSeconds(0.6f);
	EXPECT_EQ(deluxe.GetTransform().LocalScale(), Vec3::One());
	room.OpenNewRoomLevel(); // past the last level: hides it, shows nothing
	// The level still rises, to 2, though the last entry is 1.
	EXPECT_EQ(room.level, 2);
	EXPECT_FALSE(deluxe.ActiveSelf());
}

} // namespace
