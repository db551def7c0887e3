#pragma once
// The convex solid a MeshCollider stands for, in the mesh's local space: the hull's vertices (for
// support queries) and outward face planes (for ray casts). A mesh flat on a local axis (extent
// under 1 mm, a view cone drawn on the ground) is extruded along that axis by the given thickness,
// centred, so bodies standing in the flat shape are inside the solid.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ConvexMesh.h"

namespace Engine {

struct HullPlane {
	Vec3 normal;      // unit, outward
	float offset = 0; // inside where Dot(normal, p) <= offset
};

class ConvexHull {
public:
	static constexpr float FlatExtent = 0.001f; // metres: thinner than this is a flat mesh
	static constexpr size_t MaxBruteForceVertices = 64;

	// Builds the hull; an empty or degenerate mesh (a line, a point) gives an empty hull.
	static ConvexHull Build(const ConvexMesh& mesh, float planarThickness);

	bool Empty() const { return vertices.empty(); }
	const std::vector<Vec3>& Vertices() const { return vertices; }
	const std::vector<HullPlane>& Planes() const { return planes; }
	const Bounds& LocalBounds() const { return bounds; }
	Vec3 Support(Vec3 localDirection) const; // the vertex farthest along the direction

private:
	void BuildExtruded(const std::vector<Vec3>& points, int flatAxis, float thickness);
	void BuildSolid(const ConvexMesh& mesh);
	void PlanesFromTriangles(const ConvexMesh& mesh, Vec3 inside);
	void PlanesByBruteForce(Vec3 inside);
	void AddPlane(Vec3 normal, float offset);
	void FinishBounds();

	std::vector<Vec3> vertices;
	std::vector<HullPlane> planes;
	Bounds bounds;
};

} // namespace Engine
