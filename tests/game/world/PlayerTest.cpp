/*
 * Drives a live Player through WorldScene and checks what three things do to it: trigger zones,
 * upgrade events and being smashed. The camera tests move the player in and out of tagged boxes
 * and read which camera objects are active. The capacity tests compare the stack's size after
 * waking with its size after an upgrade event. The smash tests follow the dropped notes until they
 * are gone. Small fakes stand in for walls, notes and the theft zone, and record the calls that
 * reach them through their interfaces.
 */
#include <gtest/gtest.h>

#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/world/PlayerSeams.h"
#include "tests/game/world/WorldScene.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;
using TamrokGame::EventSystem::EventManager;
using TamrokGame::UpgradeSystem::Upgrade;

// The toilet room's walls, counted.
class CountingWalls : public Component, public IToiletWalls {
public:
	// Counts rather than flags, so a second fade in the same visit shows up as 2 and fails the
	// test.
	int opened = 0, closed = 0;
	void OpenMaterial() override { ++opened; }
	void CloseMaterial() override { ++closed; }
};

// --- camera zones ------------------------------------------------------------------------------

struct CameraZone {
	const char* name;
	std::string_view tag;
	// Added to the spot the player jumps to: {0.5, 0, 2} puts the centre at (10.5, 0, 12) for a
	// player at (10, 0, 10).
	Vec3 offset; // zone centre minus the player's position on entering
	bool forward, left, right;
};

// For rooms the larger of the sideways and the forward offset picks the camera. {2, 0, -1} is
// mostly sideways and gives right, while {0.5, 0, 2} is mostly ahead and gives forward. A tie such
// as {2, 0, 2} goes to the side, and a room straight behind still uses the forward camera. Toilet
// and food truck have a fixed camera: the truck lies to the left here and yet switches the right
// one on.
const CameraZone CameraZones[] = {
    // name                tag                   offset        fwd    left   right
    {"RoomAhead", Player::RoomTag, {0.5f, 0, 2}, true, false, false},
    {"RoomBehind", Player::RoomTag, {0, 0, -2}, true, false, false},
    {"RoomToTheRight", Player::RoomTag, {2, 0, -1}, false, false, true},
    {"RoomToTheLeft", Player::RoomTag, {-2, 0, 1}, false, true, false},
    {"RoomDiagonalRight", Player::RoomTag, {2, 0, 2}, false, false, true},
    {"RoomDiagonalLeft", Player::RoomTag, {-2, 0, -2}, false, true, false},
    {"Toilet", Player::ToiletTag, {0, 0, 2}, false, true, false},
    {"FoodTruck", Player::FoodTruckTag, {-2, 0, 0}, false, false, true},
    {"UntaggedZone", "Untagged", {0, 0, 2}, false, false, false},
};

class PlayerCameraZoneTest : public ::testing::TestWithParam<CameraZone> {
protected:
	// Cameras start inactive, so one found active later was switched on by the player.
	SceneObject& Camera(const char* name) {
		SceneObject& cam = world.rt.Create(name);
		cam.SetActive(false);
		return cam;
	}
	WorldScene world;
};

TEST_P(PlayerCameraZoneTest, SwitchesTheZonesCameraOnEnteringAndOffOnLeaving) {
	const CameraZone& c = GetParam();
	SceneObject& forward = Camera("Forward");
	SceneObject& left = Camera("Left");
	SceneObject& right = Camera("Right");
	// Starts far from the zone, so the jump below is a real entry and not an overlap present from
	// the first frame.
	Player& player = world.MakePlayer({0, 0, -40});
	player.forwardCam = forward.GetHandle();
	player.leftCam = left.GetHandle();
	player.rightCam = right.GetHandle();

	// The zone hangs under a room object, as a toilet's does; its box reaches the player's spot.
	const Vec3 spot{10, 0, 10};
	CountingWalls* walls = nullptr;
	// The walls sit on the room while the tagged collider sits on its child, so the toilet case
	// passes only if the walls are found from the zone upwards.
	world.Spawn("Room", spot + c.offset, [&](SceneObject& room) {
		walls = &room.AddComponent<CountingWalls>();
		SceneObject& zone = CreateObject("Zone", &room.GetTransform());
		zone.SetTag(std::string(c.tag));
		auto& box = zone.AddComponent<BoxCollider>();
		box.isTrigger = true;
		// Half the width is 3, more than the largest offset of 2 on either axis, so each zone in
		// the table covers the spot.
		box.size = {6, 4, 6};
	});
	world.rt.RunFrames(2);

	player.GetTransform().SetPosition(spot);
	world.rt.RunFrames(3);
	EXPECT_EQ(forward.ActiveSelf(), c.forward);
	EXPECT_EQ(left.ActiveSelf(), c.left);
	EXPECT_EQ(right.ActiveSelf(), c.right);

	player.GetTransform().SetPosition({0, 0, -40});
	world.rt.RunFrames(3);
	EXPECT_FALSE(forward.ActiveSelf());
	EXPECT_FALSE(left.ActiveSelf());
	EXPECT_FALSE(right.ActiveSelf());
	// The body and the carried stack both touch the zone: the walls still fade once each way.
	const int toilet = c.tag == Player::ToiletTag ? 1 : 0;
	// Zones with another tag expect 0 here, even though their room has walls too.
	EXPECT_EQ(walls->opened, toilet);
	EXPECT_EQ(walls->closed, toilet);
}

INSTANTIATE_TEST_SUITE_P(Zones, PlayerCameraZoneTest, ::testing::ValuesIn(CameraZones),
                         [](const auto& info) { return std::string(info.param.name); });

// Rooms share the room cameras: leaving any room puts them all away, even while still in another.
TEST(PlayerCameraZoneRulesTest, LeavingOneOfTwoRoomsSwitchesEveryRoomCameraOff) {
	WorldScene world;
	SceneObject& forward = world.rt.Create("Forward");
	SceneObject& right = world.rt.Create("Right");
	forward.SetActive(false);
	right.SetActive(false);
	// leftCam is never assigned, so leaving a room also has to cope with an empty camera handle.
	Player& player = world.MakePlayer({0, 0, -40});
	player.forwardCam = forward.GetHandle();
	player.rightCam = right.GetHandle();
	// With 4 m boxes the first zone spans x -2 to 2 and z 0 to 4, the second x 0 to 4 and z -2 to
	// 2. The origin touches both, while (3, 0, -1.5) lies only in the second.
	for (Vec3 at : {Vec3{0, 0, 2}, Vec3{2, 0, 0}}) { // ahead of the spot, and to its right
		world.Spawn("Room", at, [](SceneObject& zone) {
			zone.SetTag(std::string(Player::RoomTag));
			auto& box = zone.AddComponent<BoxCollider>();
			box.isTrigger = true;
			box.size = {4, 4, 4};
		});
	}
	player.GetTransform().SetPosition({0, 0, 0}); // inside both
	world.rt.RunFrames(3);
	ASSERT_TRUE(forward.ActiveSelf());
	ASSERT_TRUE(right.ActiveSelf());
	player.GetTransform().SetPosition({3, 0, -1.5f}); // out of the first, still in the second
	world.rt.RunFrames(3);
	EXPECT_FALSE(forward.ActiveSelf());
	EXPECT_FALSE(right.ActiveSelf());
}

// --- stack capacity ----------------------------------------------------------------------------

struct CapacityCase {
	const char* name;
	int inspectorCapacity;
	int levelAtWake; // 0: no stack-capacity upgrade
	int levelAtEvent;
	int afterWake, afterEvent;
};

// Each level above the first adds one. SceneStartOtherThan3 wakes at 5 + (4 - 1) = 8, then drops
// to 3 + (4 - 1) = 6 on the event. With no upgrade set, the event leaves the scene's 5 alone.
const CapacityCase CapacityCases[] = {
    // Waking keeps the scene's own start and adds the bought levels; a bought upgrade of any kind
    // then counts from the shipped start of 3, whatever the scene set.
    // name                 inspector  wake  event  after wake  after event
    {"FirstLevel", 3, 1, 1, 3, 3},        {"BoughtLevels", 3, 4, 4, 6, 6},
    {"RaisedSinceWaking", 3, 4, 7, 6, 9}, {"SceneStartOtherThan3", 5, 4, 4, 8, 6},
    {"NoUpgradeSet", 5, 0, 0, 5, 5},
};

class PlayerStackCapacityTest : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(PlayerStackCapacityTest, FollowsTheStackUpgradeOnWakeAndOnEveryUpgradeBought) {
	const CapacityCase& c = GetParam();
	Upgrade stackUpgrade, unrelated; // outlive the scene that points at them
	WorldScene world;
	stackUpgrade.level = c.levelAtWake;
	// A level far from those in the table: if the player counted the upgrade carried by the event,
	// the capacity would be 3 + 14 = 17.
	unrelated.level = 15;
	// The upgrade is assigned in the setup callback because waking already reads its level;
	// assigned afterwards, it would miss the first expectation.
	Player& player = world.MakePlayer({0, 0, -40}, c.inspectorCapacity, [&](Player& p) {
		if (c.levelAtWake > 0) p.stackCapacityUpgrade = &stackUpgrade;
	});
	Stackpack& stack = *player.stackpack.Get();
	EXPECT_EQ(stack.capacity, c.afterWake);

	stackUpgrade.level = c.levelAtEvent;
	EventManager::TriggerEvent(Player::OnUpgradeEvent, unrelated);
	EXPECT_EQ(stack.capacity, c.afterEvent);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerStackCapacityTest, ::testing::ValuesIn(CapacityCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerStackCapacityRulesTest, ADisabledPlayerIgnoresUpgrades) {
	Upgrade stackUpgrade;
	stackUpgrade.level = 6;
	WorldScene world;
	Player& player = world.MakePlayer({0, 0, -40}, 3);
	// Attached after waking, so the capacity is still the scene's 3 and only an event can raise
	// it.
	player.stackCapacityUpgrade = &stackUpgrade;
	player.SetEnabled(false);
	EventManager::TriggerEvent(Player::OnUpgradeEvent, stackUpgrade);
	EXPECT_EQ(player.stackpack->capacity, 3);
	player.SetEnabled(true);
	EventManager::TriggerEvent(Player::OnUpgradeEvent, stackUpgrade);
	// Level 6 gives 3 + (6 - 1) = 8, which shows that enabling the player again makes it listen
	// again.
	EXPECT_EQ(player.stackpack->capacity, 8);
}

// --- caught by the police ----------------------------------------------------------------------

class FakeNote : public Component, public ICollectableNote {
public:
	// Starts true, so a false value proves that SetCollectable was called on the dropped note.
	bool collectable = true;
	void SetCollectable(bool value) override { collectable = value; }
};

class FakeTheftZone : public Component, public ICarTheftZone {
public:
	int smashed = 0;
	void PlayerSmashed() override { ++smashed; }
};

struct SmashCase {
	const char* name;
	float money;
	bool inTheftZone;
	float moneyAfter;
};

// The fine is 5, or whatever is left: 12 - 5 = 7, while 3 - 5 stops at 0. The two rows also cover
// being caught with and without a theft zone.
const SmashCase SmashCases[] = {
    {"TakesFive", 12.0f, true, 7.0f},
    {"NeverBelowZero", 3.0f, false, 0.0f},
};

class PlayerSmashTest : public ::testing::TestWithParam<SmashCase> {};

TEST_P(PlayerSmashTest, DropsFiveUncollectableNotesThatShrinkAwayAndTakesTheMoney) {
	const SmashCase& c = GetParam();
	WorldScene world;
	SaveData::SetMoney(c.money);
	Player& player = world.MakePlayer({4, 0, -2});
	player.cashPhysicsTemplate = Prefab{"Note", [](SceneObject& o) { o.AddComponent<FakeNote>(); }};
	// The zone exists in both cases and is only handed to the player in one, so the other checks
	// that an unlinked zone hears nothing.
	FakeTheftZone& zone = world.rt.Create("CarTheft").AddComponent<FakeTheftZone>();
	if (c.inTheftZone) player.carThiefTrigger = HandleCast<Component>(HandleOf(zone));

	player.SmashPlayer();
	EXPECT_FLOAT_EQ(SaveData::Money(), c.moneyAfter);
	EXPECT_EQ(zone.smashed, c.inTheftZone ? 1 : 0);
	std::vector<FakeNote*> notes = FindObjectsOfType<FakeNote>();
	// Five notes fall whatever the purse held, also when only 3 was taken.
	ASSERT_EQ(notes.size(), 5u);
	for (FakeNote* note : notes) {
		EXPECT_FALSE(note->collectable);
		// Notes appear 3 m above the player's (4, 0, -2), read before any frame has run to move
		// them.
		Vec3 at = note->GetTransform().Position();
		EXPECT_NEAR(at.x, 4.0f, 1e-4f);
		EXPECT_NEAR(at.y, 3.0f, 1e-4f);
		EXPECT_NEAR(at.z, -2.0f, 1e-4f);
	}
	world.rt.RunSeconds(2.5f);
	notes = FindObjectsOfType<FakeNote>();
	ASSERT_EQ(notes.size(), 5u); // still shrinking
	for (FakeNote* note : notes) {
		EXPECT_GT(note->GetTransform().LocalScale().x, 0.0f);
		EXPECT_LT(note->GetTransform().LocalScale().x, 1.0f);
	}
	// 5.1 seconds in total: half-way the notes are smaller but present, and by now they have been
	// destroyed.
	world.rt.RunSeconds(2.6f);
	EXPECT_TRUE(FindObjectsOfType<FakeNote>().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerSmashTest, ::testing::ValuesIn(SmashCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
