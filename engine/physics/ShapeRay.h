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
// One axis of RayBounds: narrows [enter, exit] to where the ray is between lo and hi on it.
inline bool RaySlab(float lo, float hi, float origin, float direction, float& enter, float& exit) {
	constexpr float parallel = 1e-12f; // a direction this small runs along the slab
	if (std::fabs(direction) < parallel) return !(origin < lo || origin > hi);
	float t0 = (lo - origin) / direction, t1 = (hi - origin) / direction;
	if (t0 > t1) std::swap(t0, t1);
	enter = std::max(enter, t0);
	exit = std::min(exit, t1);
	return !(enter > exit);
}

// Whether the ray's segment [0, maxDistance] touches the box. Inline: queries ask it of every
// collider they pass.
inline bool RayBounds(const Bounds& bounds, Vec3 origin, Vec3 direction, float maxDistance) {
	float enter = 0, exit = maxDistance;
	const Vec3 lo = bounds.Min(), hi = bounds.Max();
	return RaySlab(lo.x, hi.x, origin.x, direction.x, enter, exit) &&
	       RaySlab(lo.y, hi.y, origin.y, direction.y, enter, exit) &&
	       RaySlab(lo.z, hi.z, origin.z, direction.z, enter, exit);
}

} // namespace Engine
