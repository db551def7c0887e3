#pragma once
// A ray against one world shape. A ray starting inside (or on) the shape misses it, so a query from
// within a zone sees what lies beyond.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/physics/WorldShape.h"

namespace Engine {

struct ShapeHit {
	float distance = 0; // metres along the unit direction
	Vec3 normal;        // unit, outward
};

// direction unit length; maxDistance >= 0 (infinity allowed).
std::optional<ShapeHit> RayShape(const WorldShape& shape, Vec3 origin, Vec3 direction, float maxDistance);
// Whether the ray's segment [0, maxDistance] touches the box. Inline: queries ask it of every
// collider they pass.
inline bool RayBounds(const Bounds& bounds, Vec3 origin, Vec3 direction, float maxDistance) {
	constexpr float parallel = 1e-12f; // a direction axis this small runs along the slab
	float enter = 0, exit = maxDistance;
	const Vec3 lo = bounds.Min(), hi = bounds.Max();
	for (int axis = 0; axis < 3; ++axis) {
		if (std::fabs(direction[axis]) < parallel) {
			if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
			continue;
		}
		float t0 = (lo[axis] - origin[axis]) / direction[axis],
		      t1 = (hi[axis] - origin[axis]) / direction[axis];
		if (t0 > t1) std::swap(t0, t1);
		enter = std::max(enter, t0);
		exit = std::min(exit, t1);
		if (enter > exit) return false;
	}
	return true;
}

} // namespace Engine
