#pragma once
// Keyboard, mouse, touch and gamepad state, sampled once per frame in the input phase. Pressed and
// released flags last exactly one frame. The real backend reads SDL events (and answers window
// events: quit, resize, focus); tests drive everything through TestInput.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace Engine {

enum class Key {
	None,
	W,
	A,
	S,
	D,
	Up,
	Down,
	Left,
	Right,
	Space,
	Return,
	Escape,
	Tab,
	F1,
	F2,
	M,
	R,
	P,
	C,
	E,
	O,
	Q,
	Z,
	F3,
	Y,
	Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
	int fingerId = 0;
	Vec2 position; // pixels from the bottom-left
	TouchPhase phase = TouchPhase::Began;
};

class InputSystem : public RuntimeSystem {
public:
	InputSystem();

	void Input() override;

	bool GetKey(Key k) const { return keys[Index(k)]; }
	bool GetKeyDown(Key k) const { return keys[Index(k)] && !previousKeys[Index(k)]; }
	bool GetKeyUp(Key k) const { return !keys[Index(k)] && previousKeys[Index(k)]; }
	Vec2 MousePosition() const { return mouse; }
	bool GetMouseButton(int b) const { return ValidButton(b) && buttons[b]; }
	bool GetMouseButtonDown(int b) const { return ValidButton(b) && buttons[b] && !previousButtons[b]; }
	bool GetMouseButtonUp(int b) const { return ValidButton(b) && !buttons[b] && previousButtons[b]; }
	int TouchCount() const { return static_cast<int>(touches.size()); }
	Touch GetTouch(int i) const { return touches.at(static_cast<size_t>(i)); }
	Vec2 GamepadStick() const { return stick; } // left stick, dead zone applied, unit circle

	// Injection, applied at the next input phase (tests and tools).
	void SetKey(Key k, bool down) { pendingKeys[Index(k)] = down; }
	void SetMouse(Vec2 position) { pendingMouse = position; }
	void SetMouseButton(int b, bool down) {
		if (ValidButton(b)) pendingButtons[b] = down;
	}
	void SetTouch(int id, TouchPhase phase, Vec2 position);
	void SetGamepadStick(Vec2 value) { pendingStick = value; }

	// Whether a screen point is over a UI graphic that takes pointer events (set by the UI module),
	// so a drag that starts on a button does not steer the player.
	std::function<bool(Vec2)> pointerOverUi;

	// A press the world keeps for itself (a piece picked up off a board), so it does not steer the
	// joystick either; answered by whoever claimed it. Ids from AddPressClaim, 0 never.
	using PressClaim = std::function<bool(Vec2)>;
	int AddPressClaim(PressClaim claim);
	void RemovePressClaim(int id);
	// Whether a press starting at `p` belongs to the UI or to a claim, not to the joystick.
	bool PressTaken(Vec2 p) const;

private:
	static size_t Index(Key k) { return static_cast<size_t>(k); }
	static bool ValidButton(int b) { return b >= 0 && b < 3; }
	void PollSdl();

	static constexpr size_t KeyCount = static_cast<size_t>(Key::Count);
	std::array<bool, KeyCount> keys{}, previousKeys{}, pendingKeys{};
	std::array<bool, 3> buttons{}, previousButtons{}, pendingButtons{};
	Vec2 mouse, pendingMouse;
	Vec2 stick, pendingStick;
	std::vector<Touch> touches, pendingTouches;
	bool real = false;
	void* gamepad = nullptr;
	std::vector<std::pair<int, PressClaim>> claims;
	int lastClaimId = 0;
};

// Static facade over the current runtime's input.
namespace Input {
InputSystem& System();
inline bool GetKey(Key k) {
	return System().GetKey(k);
}
inline bool GetKeyDown(Key k) {
	return System().GetKeyDown(k);
}
inline bool GetKeyUp(Key k) {
	return System().GetKeyUp(k);
}
inline Vec2 MousePosition() {
	return System().MousePosition();
}
inline bool GetMouseButton(int b) {
	return System().GetMouseButton(b);
}
inline bool GetMouseButtonDown(int b) {
	return System().GetMouseButtonDown(b);
}
inline bool GetMouseButtonUp(int b) {
	return System().GetMouseButtonUp(b);
}
inline int TouchCount() {
	return System().TouchCount();
}
inline Touch GetTouch(int i) {
	return System().GetTouch(i);
}
} // namespace Input

// What tests use to press keys and move pointers; changes take effect at the next frame's input phase.
class TestInput {
public:
	static void PressKey(Key k) { Input::System().SetKey(k, true); }
	static void ReleaseKey(Key k) { Input::System().SetKey(k, false); }
	static void MoveMouse(Vec2 p) { Input::System().SetMouse(p); }
	static void MouseDown(int b = 0) { Input::System().SetMouseButton(b, true); }
	static void MouseUp(int b = 0) { Input::System().SetMouseButton(b, false); }
	static void SetTouch(int id, TouchPhase phase, Vec2 p) { Input::System().SetTouch(id, phase, p); }
	static void SetStick(Vec2 v) { Input::System().SetGamepadStick(v); }
};

} // namespace Engine
