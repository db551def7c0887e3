/*
 * Checks walking, first as plain stick arithmetic and then as a whole delivery. The delivery
 * steers the player by stick alone from crate to input zone, stopping at each, so movement,
 * triggers, trays and the machine have to work together in that order.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/world/ArcadeIdleTriggers/Crate.h"
#include "game/world/ArcadeIdleTriggers/TrayInputTrigger.h"
#include "game/world/ArcadeIdleTriggers/TrayOutputTrigger.h"
#include "game/world/MachineSystem/HayMachine.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace Engine;

TEST(JoystickMoveTest, TurnsTheStickByTheCameraHeading) {
	struct Case {
		Vec2 stick;
		Vec3 cameraForward;
		Vec3 expected;
	};
	// The camera's pitch must not change speed: forward (1, -0.5, 0) still gives a move of length
	// 1, and a half-pushed stick stays 0.5. In the last case the camera looks along -x, so its
	// right is +z.
	for (const Case& c : {Case{{0, 1}, {0, 0, 1}, {0, 0, 1}}, Case{{0, 1}, {1, -0.5f, 0}, {1, 0, 0}},
	                      Case{{0.5f, 0}, {0, -1, 1}, {0.5f, 0, 0}}, Case{{1, 0}, {-1, 0, 0}, {0, 0, 1}}}) {
		Vec3 move = JoystickMove(c.stick, c.cameraForward);
		EXPECT_NEAR(move.x, c.expected.x, 1e-4f);
		EXPECT_NEAR(move.y, 0.0f, 1e-4f);
		EXPECT_NEAR(move.z, c.expected.z, 1e-4f);
	}
}

// A strip of level 1: walk to the groceries crate, fill the hands, walk to the kitchen's input
// zone, and watch meals come out on the output tray.
TEST(PlayerWalkTest, CrateToMachineToProduct) {
	WorldScene world;
	// The capacity of 3 sets the count for the rest of the test: three picked up, three delivered,
	// three products.
	Player& player = world.MakePlayer({0, 0, -6}, 3);
	world.MakeZone<Crate>({0, 0, -3}, [&](Crate& c) { c.resourceSO = &world.a; });
	Tray& input = world.MakeTray({2, 0, 3}, 6, {&world.a});
	Tray& output = world.MakeTray({2, 0, 7}, 6, {&world.b});
	world.MakeZone<TrayInputTrigger>({0, 0, 3}, [&](TrayInputTrigger& t) { t.tray = HandleOf(input); });
	world.Spawn("Kitchen", {3, 0, 5}, [&](SceneObject& o) {
		auto& m = o.AddComponent<HayMachine>();
		m.inputs = {HandleOf(input)};
		m.outputs = {HandleOf(output)};
	});
	Stackpack& stack = *player.stackpack.Get();

	auto walk = [&](Vec2 stick, float seconds) {
		TestInput::SetStick(stick);
		world.rt.RunSeconds(seconds);
	};
	walk({0, 1}, 0.6f); // 5 m/s: three metres north, onto the crate
	// Standing still gives the crate time to fill the hands.
	walk({}, 1.0f);
	EXPECT_TRUE(player.IsStationary());
	EXPECT_NEAR(player.GetTransform().Position().z, -3.0f, 0.3f);
	EXPECT_NEAR(player.GetTransform().Position().y, 0.0f, 1e-4f);
	ASSERT_EQ(stack.GetTotalAmount(), 3);

	// 1.2 s at 5 m/s is 6 m, from z = -3 to z = 3.
	walk({0, 1}, 1.2f); // on to the kitchen's input zone
	// This pause has to cover both the unloading and the machine's work, as the input tray must be
	// empty again by the end.
	walk({}, 2.5f);
	EXPECT_NEAR(player.GetTransform().Position().z, 3.0f, 0.3f);
	EXPECT_EQ(stack.GetTotalAmount(), 0);
	EXPECT_EQ(input.Count(), 0);
	ASSERT_EQ(output.Count(), 3);
	for (const Handle<Resource>& h : output.Resources())
		EXPECT_EQ(h->data, &world.b);
}

} // namespace
