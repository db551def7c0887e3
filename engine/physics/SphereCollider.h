#pragma once
// A sphere collider. It stays round under non-uniform scale: the radius grows with the largest axis.

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
	SphereCollider() { ComparesInPlace(center, radius, sizeof center + sizeof radius); }

	Vec3 center;         // local metres
	float radius = 0.5f; // local metres, >= 0

protected:
	ShapeInputs Inputs() const override;
	bool BuildShape(WorldShape& out) const override;
};

} // namespace Engine
