#pragma once
// A mesh handed to a MeshCollider: local vertex positions and, optionally, triangles (three indices
// each). Built at run time (the police's view cone) or by a scene builder; the collider uses its
// convex hull.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct ConvexMesh {
	std::vector<Vec3> vertices;      // local space
	std::vector<uint32_t> triangles; // optional; faces speed up hulls of large meshes
};

} // namespace Engine
