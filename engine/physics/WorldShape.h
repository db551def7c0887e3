#pragma once
// A collider's solid placed in the world for one step or query: what the overlap tests, push-out and
// ray casts work on. Boxes and hulls keep the full local-to-world map (scale and parents' shear
// included); spheres and capsules stay round, their radius scaled by the largest relevant axis.

#include <cstdint>

#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"

namespace Engine {

class ConvexHull;

enum class ShapeKind : uint8_t { Box, Sphere, Capsule, Hull };

struct WorldShape {
	ShapeKind kind = ShapeKind::Box;
	glm::mat3 linear{1.0f}; // local → world without translation (box, hull)
	Vec3 origin;            // the collider transform's world position (box, hull)
	Vec3 center;            // box: local centre
	Vec3 halfExtents;       // box: local half size
	Vec3 p0, p1;            // sphere (p0 == p1) and capsule segment ends, world
	float radius = 0;       // sphere and capsule, world metres
	const ConvexHull* hull = nullptr;
	Bounds bounds;           // world, axis aligned
	bool degenerate = false; // a zero scale axis or nothing to build: overlaps and hits nothing

	// Sets linear and origin from a local-to-world matrix; false (and degenerate) when an axis
	// is scaled to zero.
	bool SetTransform(const glm::mat4& localToWorld);
	void Translate(Vec3 delta);
	void FinishBounds();
	Vec3 Support(Vec3 direction) const; // the farthest world point along direction
	Vec3 Centre() const;
	Vec3 ToWorld(Vec3 local) const;
};

} // namespace Engine
