/*
 * Turns the capsule's local fields into a world segment and a radius, reading scale from the
 * lengths of the transform's axis vectors.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/WorldShape.h"

namespace Engine {

bool CapsuleCollider::BuildShape(WorldShape& out) const {
	const int axis = std::clamp(direction, 0, 2);
	glm::vec3 along = out.linear[axis];
	const float axisScale = glm::length(along);
	const float sideScale =
	    std::max(glm::length(out.linear[(axis + 1) % 3]), glm::length(out.linear[(axis + 2) % 3]));
	out.kind = ShapeKind::Capsule;
	out.radius = std::fabs(radius) * sideScale;
	// Never less than the radius: at unit scale, radius 0.5 and height 2 put the ends 0.5 from the
	// middle, height 0.8 puts both on it.
	const float halfHeight = std::max(std::fabs(height) * axisScale * 0.5f, out.radius);
	const Vec3 unit = FromGlm(along / axisScale);
	const Vec3 mid = out.ToWorld(center);
	out.p0 = mid - unit * (halfHeight - out.radius);
	out.p1 = mid + unit * (halfHeight - out.radius);
	return true;
}

Collider::ShapeInputs CapsuleCollider::Inputs() const {
	return ShapeInputs::Of(center, radius, height, direction);
}

} // namespace Engine
