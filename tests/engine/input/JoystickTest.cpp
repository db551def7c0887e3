#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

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
	TestInput::MouseDown();
	rt.RunFrames(1);
	TestInput::MoveMouse({100, 400}); // far past the radius: clamped
	rt.RunFrames(1);
	EXPECT_TRUE(stick->IsDragging());
	EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-5f);
	TestInput::MouseUp();
	rt.RunFrames(1);
	EXPECT_FALSE(stick->IsDragging());
	EXPECT_FLOAT_EQ(stick->Vertical(), -0.5f);
}

TEST_F(JoystickSourcesTest, ADragStartingOverTheUiDoesNotSteer) {
	Input::System().pointerOverUi = [](Vec2 p) { return p.y < 200; };
	TestInput::MoveMouse({50, 50});
	TestInput::MouseDown();
	rt.RunFrames(1);
	TestInput::MoveMouse({50, 300});
	rt.RunFrames(1);
	EXPECT_FALSE(stick->IsHeld());
}

TEST_F(JoystickSourcesTest, TouchDragSteers) {
	TestInput::SetTouch(3, TouchPhase::Began, {300, 300});
	rt.RunFrames(1);
	TestInput::SetTouch(3, TouchPhase::Moved, {360, 300});
	rt.RunFrames(1);
	EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
	TestInput::SetTouch(3, TouchPhase::Ended, {360, 300});
	rt.RunFrames(2);
	EXPECT_FALSE(stick->IsHeld());
}

} // namespace
