/*
 * Plays pointer gestures by setting TestInput state and then stepping the runtime, so each press,
 * move or release gets a frame of its own. Each pointer's last point is kept in a runtime system
 * between calls.
 */
#include "engine/ui/UiTestInput.h"

#include <map>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace Engine::Ui {

namespace {
// Where each test finger is, so Release can lift it in place.
struct TestPointers : RuntimeSystem {
	std::map<int, Vec2> at;
};

void Frame() {
	Runtime::Current().Step(UiTestInput::FrameSeconds);
}
} // namespace

void UiTestInput::Press(Vec2 point, int pointer) {
	Runtime::Current().Get<TestPointers>().at[pointer] = point;
	if (pointer < 0) {
		TestInput::MoveMouse(point);
		TestInput::MouseDown(0);
	} else {
		TestInput::SetTouch(pointer, TouchPhase::Began, point);
	}
	Frame();
}

void UiTestInput::MoveTo(Vec2 point, int pointer) {
	Runtime::Current().Get<TestPointers>().at[pointer] = point;
	if (pointer < 0)
		TestInput::MoveMouse(point);
	else
		TestInput::SetTouch(pointer, TouchPhase::Moved, point);
	Frame();
}

// A touch ends at the point its last Press or MoveTo recorded.
void UiTestInput::Release(int pointer) {
	if (pointer < 0)
		TestInput::MouseUp(0);
	else
		TestInput::SetTouch(pointer, TouchPhase::Ended, Runtime::Current().Get<TestPointers>().at[pointer]);
	Frame();
}

void UiTestInput::Tap(Vec2 point, int pointer) {
	Press(point, pointer);
	Release(pointer);
}

void UiTestInput::Drag(Vec2 from, Vec2 to, int steps, int pointer) {
	Press(from, pointer);
	// With 5 steps the moves land at 0.2, 0.4 and so on up to 1, which is `to`; 0 steps make no
	// move.
	for (int i = 1; i <= steps; ++i)
		MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointer);
	Release(pointer);
}

} // namespace Engine::Ui
