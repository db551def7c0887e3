#pragma once
// The on-screen virtual joystick. Its direction comes, in priority, from an active drag (mouse or
// touch, started anywhere not over a UI graphic nor on something in the world that claims the
// press: a floating stick centred where the drag began), the gamepad's left stick, then WASD or
// the arrow keys (±1, normalised on diagonals); always clamped to the unit circle. Read it each
// frame; it holds no history.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Joystick : public Component {
public:
	float deadZone = 0.0f;     // magnitudes below it read as zero, [0, 1)
	float dragRadius = 120.0f; // pixels of drag for a full deflection, > 0

	Vec2 Direction() const { return direction; }
	float Horizontal() const { return direction.x; }
	float Vertical() const { return direction.y; }
	bool IsHeld() const { return held; }
	// The floating stick's centre and knob while a drag steers, for drawing it.
	bool IsDragging() const { return dragging; }
	Vec2 DragOrigin() const { return origin; }
	Vec2 DragPoint() const { return point; }

protected:
	void Update(float dt) override;
	void OnDisable() override;

private:
	Vec2 direction;
	bool held = false;
	bool dragging = false;
	int dragFinger = -2; // -1 mouse, >= 0 a touch, -2 none
	Vec2 origin, point;
};

// The pure part: keys to a direction (±1 per axis, normalised on diagonals).
Vec2 KeyDirection(bool up, bool down, bool left, bool right);
// A drag from origin to point as a stick deflection, clamped to the unit circle.
Vec2 DragDirection(Vec2 origin, Vec2 point, float radius);

} // namespace Engine
