#pragma once
// A ray against one world shape. A ray starting inside (or on) the shape misses it, so a query from
// within a zone sees what lies beyond.

#include <optional>

#include "engine/physics/WorldShape.h"

namespace Engine {

struct ShapeHit {
	float distance = 0; // metres along the unit direction
	Vec3 normal;        // unit, outward
};

// direction unit length; maxDistance >= 0 (infinity allowed).
std::optional<ShapeHit> RayShape(const WorldShape& shape, Vec3 origin, Vec3 direction, float maxDistance);
// Whether the ray's segment [0, maxDistance] touches the box.
bool RayBounds(const Bounds& bounds, Vec3 origin, Vec3 direction, float maxDistance);

} // namespace Engine
