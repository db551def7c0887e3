/*
 * Places a sphere collider in the world and reports the values its shape depends on.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/WorldShape.h"

namespace Engine {

bool SphereCollider::BuildShape(WorldShape& out) const {
	// Column lengths are the axis scales: 1, 3 and 2 turn radius 0.5 into 1.5.
	float scale = 0;
	for (int i = 0; i < 3; ++i)
		scale = std::max(scale, glm::length(out.linear[i]));
	out.kind = ShapeKind::Sphere;
	out.p0 = out.p1 = out.ToWorld(center);
	out.radius = std::fabs(radius) * scale;
	return true;
}

Collider::ShapeInputs SphereCollider::Inputs() const {
	return ShapeInputs::Of(center, radius);
}

} // namespace Engine
