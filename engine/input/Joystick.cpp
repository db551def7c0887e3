/*
 * Picks one steering source each frame and turns it into a direction. Update first settles who
 * owns the drag, held in dragFinger, then reads the drag, the gamepad or the keys in that order.
 * The two free functions hold the arithmetic and touch no state.
 */
#include "engine/input/Joystick.h"

#include "engine/input/Input.h"

namespace Engine {

Vec2 KeyDirection(bool up, bool down, bool left, bool right) {
	// Opposite keys cancel to 0; up with right gives (1, 1), normalised to about (0.71, 0.71).
	Vec2 v{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)};
	return v.SqrMagnitude() > 1.0f ? v.Normalized() : v;
}

Vec2 DragDirection(Vec2 origin, Vec2 point, float radius) {
	// With radius 120, a 60 pixel drag gives 0.5. A radius of 0 or less counts as 1, avoiding a
	// division by zero.
	Vec2 v = (point - origin) / (radius > 0 ? radius : 1.0f);
	return v.SqrMagnitude() > 1.0f ? v.Normalized() : v;
}

void Joystick::Update(float) {
	InputSystem& in = Input::System();

	// Start or continue a drag: touches first, then the mouse.
	if (dragFinger >= 0) {
		bool found = false;
		for (int i = 0; i < in.TouchCount(); ++i) {
			Touch t = in.GetTouch(i);
			if (t.fingerId != dragFinger) continue;
			found = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
			point = t.position;
		}
		// A finger no longer listed ends the drag just as a lifted one does.
		if (!found) dragFinger = -2;
	} else if (dragFinger == -1) {
		if (in.GetMouseButton(0))
			point = in.MousePosition();
		else
			dragFinger = -2;
	}
	// Not an else: a drag that ended above can be followed by a new one in the same frame.
	if (dragFinger == -2) {
		for (int i = 0; i < in.TouchCount(); ++i) {
			Touch t = in.GetTouch(i);
			if (t.phase == TouchPhase::Began && !in.PressTaken(t.position)) {
				dragFinger = t.fingerId;
				origin = point = t.position;
				break;
			}
		}
		if (dragFinger == -2 && in.GetMouseButtonDown(0) && !in.PressTaken(in.MousePosition())) {
			dragFinger = -1;
			origin = point = in.MousePosition();
		}
	}
	dragging = dragFinger != -2;

	Vec2 v;
	if (dragging)
		v = DragDirection(origin, point, dragRadius);
	else if (in.GamepadStick().SqrMagnitude() > 0)
		v = in.GamepadStick();
	else
		v = KeyDirection(in.GetKey(Key::W) || in.GetKey(Key::Up), in.GetKey(Key::S) || in.GetKey(Key::Down),
		                 in.GetKey(Key::A) || in.GetKey(Key::Left),
		                 in.GetKey(Key::D) || in.GetKey(Key::Right));
	if (v.Magnitude() < deadZone) v = {};
	direction = v;
	// A drag counts as held even while its direction is zero.
	held = dragging || v.SqrMagnitude() > 0;
}

void Joystick::OnDisable() {
	direction = {};
	held = dragging = false;
	dragFinger = -2;
}

} // namespace Engine
