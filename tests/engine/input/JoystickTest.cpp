/*
 * Checks which source a Joystick takes its direction from, among keys, gamepad stick, mouse and
 * touch, and which presses may start a drag. TestInput changes a device's state and RunFrames lets
 * the stick take it in, so a change needs a frame before it can be checked. Presses that begin
 * over the UI or on a claimed spot must not take hold of the stick.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

// Up and right together give (1, 1), which is scaled to length 1: 1/√2 is about 0.7071 on each
// axis. Opposite keys cancel to zero.
TEST(JoystickTest, KeysNormaliseOnDiagonals) {
	struct Case {
		bool up, down, left, right;
		Vec2 expected;
	} cases[] = {
	    {true, false, false, false, {0, 1}},
	    {false, false, true, false, {-1, 0}},
	    {true, false, false, true, {0.7071f, 0.7071f}},
	    {true, true, false, false, {0, 0}},
	};
	for (const auto& c : cases) {
		Vec2 v = KeyDirection(c.up, c.down, c.left, c.right);
		EXPECT_NEAR(v.x, c.expected.x, 1e-3f);
		EXPECT_NEAR(v.y, c.expected.y, 1e-3f);
	}
}

class JoystickSourcesTest : public ::testing::Test {
protected:
	void SetUp() override {
		rt.Build(
		    [&](SceneBuildContext& ctx) { stick = &ctx.CreateObject("Stick").AddComponent<Joystick>(); });
	}
	TestRuntime rt;
	Joystick* stick = nullptr;
};

TEST_F(JoystickSourcesTest, DragBeatsGamepadBeatsKeysAndFlagsLastOneFrame) {
	TestInput::PressKey(Key::D);
	rt.RunFrames(1);
	EXPECT_TRUE(Input::GetKeyDown(Key::D));
	EXPECT_FLOAT_EQ(stick->Horizontal(), 1.0f);
	rt.RunFrames(1);
	EXPECT_FALSE(Input::GetKeyDown(Key::D));
	EXPECT_TRUE(Input::GetKey(Key::D));

	TestInput::SetStick({0, -0.5f});
	rt.RunFrames(1);
	EXPECT_FLOAT_EQ(stick->Vertical(), -0.5f);

	TestInput::MoveMouse({100, 100});
	// The press gets a frame of its own before the mouse moves, so the drag starts from {100,
	// 100}.
	TestInput::MouseDown();
	rt.RunFrames(1);
	TestInput::MoveMouse({100, 400}); // far past the radius: clamped
	rt.RunFrames(1);
	EXPECT_TRUE(stick->IsDragging());
	EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-5f);
	TestInput::MouseUp();
	rt.RunFrames(1);
	EXPECT_FALSE(stick->IsDragging());
	// The gamepad stick was never reset, so its value returns when the drag ends; D is still held
	// too.
	EXPECT_FLOAT_EQ(stick->Vertical(), -0.5f);
}

TEST_F(JoystickSourcesTest, ADragStartingOverTheUiDoesNotSteer) {
	// The press at y = 50 is over the UI and the move to 300 leaves it, so where the press began
	// decides.
	Input::System().pointerOverUi = [](Vec2 p) { return p.y < 200; };
	TestInput::MoveMouse({50, 50});
	TestInput::MouseDown();
	rt.RunFrames(1);
	TestInput::MoveMouse({50, 300});
	rt.RunFrames(1);
	EXPECT_FALSE(stick->IsHeld());
}

// A claim takes only the presses it answers for, and only while it is registered.
TEST_F(JoystickSourcesTest, APressTheWorldClaimsDoesNotSteer) {
	InputSystem& in = Input::System();
	const int claim = in.AddPressClaim([](Vec2 p) { return p.x < 200; });
	// Presses, moves 60 to the right and notes whether the stick was held before letting go.
	auto dragFrom = [&](Vec2 from, bool touch) {
		if (touch) {
			TestInput::SetTouch(1, TouchPhase::Began, from);
			rt.RunFrames(1);
			TestInput::SetTouch(1, TouchPhase::Moved, from + Vec2{60, 0});
		} else {
			TestInput::MoveMouse(from);
			TestInput::MouseDown();
			rt.RunFrames(1);
			TestInput::MoveMouse(from + Vec2{60, 0});
		}
		rt.RunFrames(1);
		const bool held = stick->IsHeld();
		if (touch)
			TestInput::SetTouch(1, TouchPhase::Ended, from);
		else
			TestInput::MouseUp();
		// Lets the release take effect, so the next drag begins from an idle stick.
		rt.RunFrames(2);
		return held;
	};
	EXPECT_FALSE(dragFrom({100, 300}, false)) << "mouse on the claimed side";
	EXPECT_FALSE(dragFrom({100, 300}, true)) << "touch on the claimed side";
	EXPECT_TRUE(dragFrom({300, 300}, false));
	in.RemovePressClaim(claim);
	EXPECT_TRUE(dragFrom({100, 300}, true)) << "the claim is gone";
}

TEST_F(JoystickSourcesTest, TouchDragSteers) {
	TestInput::SetTouch(3, TouchPhase::Began, {300, 300});
	rt.RunFrames(1);
	TestInput::SetTouch(3, TouchPhase::Moved, {360, 300});
	rt.RunFrames(1);
	// A drag of 60 must read as half deflection.
	EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
	TestInput::SetTouch(3, TouchPhase::Ended, {360, 300});
	rt.RunFrames(2);
	EXPECT_FALSE(stick->IsHeld());
}

} // namespace
