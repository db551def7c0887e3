#pragma once
// A collider shaped by a mesh's convex hull, such as the police's view cone built at run time. A
// mesh flat on a local axis is extruded by planarThickness along that axis, centred, so a flat cone
// on the ground contains the guests standing in it. Concave meshes are not modelled: the hull is
// used whether or not `convex` is set.

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/ConvexHull.h"
#include "engine/physics/ConvexMesh.h"

namespace Engine {

class MeshCollider : public Collider {
public:
	std::shared_ptr<const ConvexMesh> sharedMesh; // null: the collider overlaps nothing
	bool convex = false;                          // kept for scene data; the hull is always used
	float planarThickness = 2.0f;                 // local metres, for flat meshes

	// The hull is rebuilt when sharedMesh, its vertex count or planarThickness change; after
	// editing a mesh's vertices in place, call this.
	void MarkMeshChanged() { builtFrom.reset(); }
	const ConvexHull& Hull() const; // the current hull (empty without a mesh)

protected:
	ShapeInputs Inputs() const override;
	bool BuildShape(WorldShape& out) const override;

private:
	mutable ConvexHull hull;
	mutable std::shared_ptr<const ConvexMesh> builtFrom; // held, so a new mesh never reuses its address
	mutable size_t builtVertexCount = 0;
	mutable float builtThickness = 0;
	mutable uint64_t hullRevision = 0; // moves on each time the hull is rebuilt
};

} // namespace Engine
