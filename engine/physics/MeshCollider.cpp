/*
 * Builds the hull when first asked and lends it out by pointer, so the world shape and the change
 * key both rest on one cached hull.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/WorldShape.h"

namespace Engine {

const ConvexHull& MeshCollider::Hull() const {
	const ConvexMesh* mesh = sharedMesh.get();
	if (!mesh) {
		if (builtFrom) {
			hull = ConvexHull{};
			++hullRevision;
		}
		builtFrom.reset();
		return hull;
	}
	if (mesh != builtFrom.get() || mesh->vertices.size() != builtVertexCount ||
	    planarThickness != builtThickness) {
		hull = ConvexHull::Build(*mesh, planarThickness);
		builtFrom = sharedMesh;
		builtVertexCount = mesh->vertices.size();
		builtThickness = planarThickness;
		++hullRevision;
	}
	return hull;
}

bool MeshCollider::BuildShape(WorldShape& out) const {
	const ConvexHull& h = Hull();
	if (h.Empty()) return false;
	out.kind = ShapeKind::Hull;
	out.hull = &h;
	return true;
}

Collider::ShapeInputs MeshCollider::Inputs() const {
	ShapeInputs inputs;
	// A rebuild writes into the same member, so the address alone would look unchanged; the
	// revision is what shows a new hull.
	inputs.source = &Hull();
	inputs.revision = hullRevision;
	return inputs;
}

} // namespace Engine
