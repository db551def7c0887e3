/*
 * Describes a box as a WorldShape from its centre and size, the same two fields Inputs reports.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/WorldShape.h"

namespace Engine {

bool BoxCollider::BuildShape(WorldShape& out) const {
	out.kind = ShapeKind::Box;
	out.center = center;
	// The sign of a size is dropped, so -3 gives 1.5; a zero size stays zero and still returns
	// true.
	out.halfExtents = Vec3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f;
	return true;
}

Collider::ShapeInputs BoxCollider::Inputs() const {
	return ShapeInputs::Of(center, size);
}

} // namespace Engine
