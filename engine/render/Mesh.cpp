/*
 * Holds mesh data on the CPU and checks it on the way in: each setter validates the whole input
 * before moving it into place, so a refused call changes nothing. Vertices go first, because
 * normals, triangles and blend shapes are checked against the current vertex count. Setters that
 * succeed call Touch, which tells users of Version() that their copy is stale. Normals and bounds
 * are derived on request from the stored vertices.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <glm/geometric.hpp>
#include <string>

#include "engine/render/PrimitiveMeshes.h"
#include "engine/util/Assert.h"

namespace Engine {

namespace {
// Atomic, so meshes created on different threads still get distinct ids. Counting starts at 1, so
// 0 is not handed out first.
std::atomic<uint64_t> nextMeshId{1};
}

Mesh::Mesh() : id(nextMeshId++) {}

Mesh::Mesh(const Mesh& other)
    : name(other.name), indexFormat(other.indexFormat), vertices(other.vertices), normals(other.normals),
      triangles(other.triangles), blendShapes(other.blendShapes), bounds(other.bounds), id(nextMeshId++) {}

Mesh& Mesh::operator=(const Mesh& other) {
	if (this == &other) return *this;
	name = other.name;
	indexFormat = other.indexFormat;
	vertices = other.vertices;
	normals = other.normals;
	triangles = other.triangles;
	blendShapes = other.blendShapes;
	bounds = other.bounds;
	// Assignment keeps this mesh's own id and raises its own version instead of copying either, so
	// a holder of the old data under this id sees a change.
	Touch();
	return *this;
}

void Mesh::Clear() {
	vertices.clear();
	normals.clear();
	triangles.clear();
	blendShapes.clear();
	bounds = {};
	Touch();
}

bool Mesh::SetVertices(std::vector<glm::vec3> positions) {
	CHECK_OR_RETURN_VALUE(indexFormat == IndexFormat::UInt32 || positions.size() <= MaxUInt16Vertices, false,
	                      "Mesh '" + name + "': " + std::to_string(positions.size()) +
	                          " vertices exceed the 16-bit index format (65535); set indexFormat to UInt32");
	// The comparison has to come before the move, while vertices still has the old count. Offsets
	// are matched to vertices by position, so shapes survive a replacement of equal length only.
	if (positions.size() != vertices.size()) blendShapes.clear();
	vertices = std::move(positions);
	if (normals.size() != vertices.size()) normals.clear();
	Touch();
	return true;
}

bool Mesh::SetNormals(std::vector<glm::vec3> vertexNormals) {
	CHECK_OR_RETURN_VALUE(vertexNormals.size() == vertices.size(), false,
	                      "Mesh '" + name + "': " + std::to_string(vertexNormals.size()) + " normals for " +
	                          std::to_string(vertices.size()) + " vertices");
	normals = std::move(vertexNormals);
	Touch();
	return true;
}

bool Mesh::SetTriangles(std::vector<int> indices) {
	CHECK_OR_RETURN_VALUE(indices.size() % 3 == 0, false,
	                      "Mesh '" + name + "': triangle index count " + std::to_string(indices.size()) +
	                          " is not a multiple of 3");
	// With 4 vertices the valid indices are 0 to 3. This loop is what lets RecalculateNormals
	// index the vertices without checks of its own.
	for (int index : indices)
		CHECK_OR_RETURN_VALUE(index >= 0 && static_cast<size_t>(index) < vertices.size(), false,
		                      "Mesh '" + name + "': triangle index " + std::to_string(index) +
		                          " out of range for " + std::to_string(vertices.size()) + " vertices");
	triangles = std::move(indices);
	Touch();
	return true;
}

void Mesh::RecalculateNormals() {
	std::vector<glm::vec3> sums(vertices.size(), glm::vec3(0.0f));
	for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
		const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
		// Unnormalised cross product: its length is twice the area, which weights big faces more.
		const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
		// Adding the same face vector to all three corners smooths across shared vertices. For a =
		// (0,0,0), b = (0,0,1), c = (1,0,0) it is (0,1,0): length 1 for an area of 0.5, pointing
		// up.
		sums[a] += face;
		sums[b] += face;
		sums[c] += face;
	}
	for (auto& n : sums) {
		const float length = glm::length(n);
		// A vertex that no triangle uses, or whose faces cancel out, has a sum near zero. Dividing
		// by that would give NaN or noise, so it gets straight up instead.
		n = length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
	}
	normals = std::move(sums);
	Touch();
}

void Mesh::RecalculateBounds() {
	if (vertices.empty()) {
		bounds = {};
		return;
	}
	// Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
	// lies away from it.
	glm::vec3 lo = vertices.front(), hi = vertices.front();
	for (const auto& v : vertices) {
		lo = glm::min(lo, v);
		hi = glm::max(hi, v);
	}
	// On an axis running from -1 to 3 this gives centre 1 and half size 2. Version() stays as it
	// was, since no vertex or index changes.
	bounds.center = (lo + hi) * 0.5f;
	bounds.extents = (hi - lo) * 0.5f;
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
	auto mesh = std::make_shared<Mesh>();
	switch (type) {
	case PrimitiveType::Cube:
		BuildCube(*mesh);
		break;
	case PrimitiveType::Sphere:
		BuildSphere(*mesh);
		break;
	case PrimitiveType::Capsule:
		BuildCapsule(*mesh);
		break;
	case PrimitiveType::Cylinder:
		BuildCylinder(*mesh);
		break;
	case PrimitiveType::Plane:
		BuildPlane(*mesh);
		break;
	case PrimitiveType::Quad:
		BuildQuad(*mesh);
		break;
	}
	// Bounds are computed once here for whichever shape was built.
	mesh->RecalculateBounds();
	return mesh;
}

bool Mesh::AddBlendShapeFrame(std::string shapeName, std::vector<glm::vec3> deltaVertices) {
	CHECK_OR_RETURN_VALUE(deltaVertices.size() == vertices.size(), false,
	                      "Mesh '" + name + "': blend shape '" + shapeName + "' has " +
	                          std::to_string(deltaVertices.size()) + " offsets for " +
	                          std::to_string(vertices.size()) + " vertices");
	blendShapes.push_back({std::move(shapeName), std::move(deltaVertices)});
	return true;
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
	// Names are not kept unique; with duplicates the earliest added shape wins.
	for (size_t i = 0; i < blendShapes.size(); ++i)
		if (blendShapes[i].name == shapeName) return static_cast<int>(i);
	return -1;
}

const std::vector<glm::vec3>& Mesh::BlendShapeDeltas(int index) const {
	// Static, so the returned reference stays valid after the call. A reference to real deltas
	// lasts only until the shape list changes.
	static const std::vector<glm::vec3> none;
	if (index < 0 || index >= BlendShapeCount()) return none;
	return blendShapes[static_cast<size_t>(index)].deltas;
}

} // namespace Engine
