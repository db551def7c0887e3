#pragma once
// Pointer gestures for tests, played through TestInput one frame at a time (each step is a
// Runtime::Step of 0.02 s). Pointer -1 is the mouse (left button), others are touch finger ids.

#include "engine/core/Math.h"

namespace Engine::Ui {

class UiTestInput {
public:
	static constexpr float FrameSeconds = 0.02f;

	static void Press(Vec2 point, int pointer = -1);  // moves there and goes down; one frame
	static void MoveTo(Vec2 point, int pointer = -1); // one frame
	static void Release(int pointer = -1);            // up where it is; one frame
	static void Tap(Vec2 point, int pointer = -1);    // Press, Release
	// Press at `from`, `steps` moves to `to`, Release.
	static void Drag(Vec2 from, Vec2 to, int steps = 5, int pointer = -1);
};

} // namespace Engine::Ui
