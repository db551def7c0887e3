#pragma once
// A capsule collider along a local axis: the player, staff and guests. Under scale the height
// follows its axis and the radius the larger of the other two, so it stays round.

#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
	CapsuleCollider() {
		ComparesInPlace(center, direction, sizeof center + sizeof radius + sizeof height + sizeof direction);
	}

	Vec3 center;         // local metres
	float radius = 0.5f; // local metres, >= 0
	float height = 2.0f; // local metres, end to end; less than 2 × radius gives a sphere
	int direction = 1;   // local axis: 0 x, 1 y, 2 z

protected:
	ShapeInputs Inputs() const override;
	bool BuildShape(WorldShape& out) const override;
};

} // namespace Engine
