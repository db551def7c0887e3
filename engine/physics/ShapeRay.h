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
// A ray's rate towards a plane or slab this small runs along it.
constexpr float RayParallel = 1e-12f;

// One axis of RayBounds: narrows [enter, exit] to where the ray is between lo and hi on it.
inline bool RaySlab(float lo, float hi, float origin, float direction, float& enter, float& exit) {
	if (std::fabs(direction) < RayParallel) return !(origin < lo || origin > hi);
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

// The box around a ray's segment, grown by far more than float error, for a quick refusal before
// RayBounds: a box it misses lies clear of the segment, so RayBounds and RayShape find nothing there
// either. An endless or non-finite segment refuses nothing, and neither does a NaN box.
class RayReach {
public:
	RayReach(Vec3 origin, Vec3 direction, float maxDistance) {
		const Vec3 end = origin + direction * maxDistance;
		const float grow =
		    1e-3f + 1e-4f * (std::fabs(origin.x) + std::fabs(origin.y) + std::fabs(origin.z) + maxDistance);
		lo = {std::min(origin.x, end.x) - grow, std::min(origin.y, end.y) - grow,
		      std::min(origin.z, end.z) - grow};
		hi = {std::max(origin.x, end.x) + grow, std::max(origin.y, end.y) + grow,
		      std::max(origin.z, end.z) + grow};
		bounded = std::isfinite(lo.x + lo.y + lo.z + hi.x + hi.y + hi.z);
	}
	bool MayTouch(const Bounds& b) const {
		if (!bounded) return true;
		const Vec3 bl = b.Min(), bh = b.Max();
		return !(bh.x < lo.x || bl.x > hi.x || bh.y < lo.y || bl.y > hi.y || bh.z < lo.z || bl.z > hi.z);
	}

private:
	Vec3 lo, hi;
	bool bounded;
};

} // namespace Engine
