#pragma once
// A triangle mesh on the CPU: positions, normals and triangle indices in the game's space (Y up, +z
// forward, left-handed). Front faces wind clockwise seen from outside, so the face normal is
// cross(b - a, c - a). GL-free: the renderer uploads a mesh lazily and re-uploads when Version()
// changes, keyed by Id(), so meshes built at run time need no GPU calls of their own.

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The numbers are stored in scene data, so they stay fixed.
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

// An axis-aligned box as centre and half sizes, in the mesh's own space.
struct MeshBounds {
	glm::vec3 center{0.0f};
	glm::vec3 extents{0.0f}; // half size, >= 0

	glm::vec3 Min() const { return center - extents; }
	glm::vec3 Max() const { return center + extents; }
	glm::vec3 Size() const { return extents * 2.0f; }
};

class Mesh {
public:
	static constexpr size_t MaxUInt16Vertices = 65535;

	Mesh();
	// A copy is a new mesh with its own Id, so the renderer never confuses the two.
	Mesh(const Mesh& other);
	Mesh& operator=(const Mesh& other);

	std::string name;
	IndexFormat indexFormat = IndexFormat::UInt16; // UInt16 refuses more than 65535 vertices

	// Empties vertices, normals and triangles.
	void Clear();

	// Replace the data. Refused with an error (old data kept) when a 16-bit mesh would get more than
	// 65535 vertices, when the triangle count is not a multiple of 3 or an index is out of range.
	// New vertices drop normals of another length; call RecalculateNormals or SetNormals after.
	bool SetVertices(std::vector<glm::vec3> positions);
	bool SetNormals(std::vector<glm::vec3> vertexNormals); // one per vertex
	bool SetTriangles(std::vector<int> indices);

	const std::vector<glm::vec3>& Vertices() const { return vertices; }
	const std::vector<glm::vec3>& Normals() const { return normals; }
	const std::vector<int>& Triangles() const { return triangles; }
	size_t VertexCount() const { return vertices.size(); }

	// Smooth normals per vertex index: the area-weighted sum of the faces that use it, so a cube
	// built with 24 vertices keeps hard edges and a shared-vertex sphere stays round.
	void RecalculateNormals();
	void RecalculateBounds(); // from the vertices; an empty mesh has zero bounds
	const MeshBounds& GetBounds() const { return bounds; }

	// Blend shapes (morph targets): per-vertex position offsets, one per vertex, that a
	// SkinnedMeshRenderer adds in by weight (a bed sheet's rumples). A frame with the wrong count is
	// refused with an error; new vertices of another count drop every shape; Clear drops them too.
	bool AddBlendShapeFrame(std::string shapeName, std::vector<glm::vec3> deltaVertices);
	int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
	int GetBlendShapeIndex(const std::string& shapeName) const;      // -1 when there is none
	const std::vector<glm::vec3>& BlendShapeDeltas(int index) const; // empty when out of range

	uint64_t Id() const { return id; }           // unique per mesh object for the process
	uint32_t Version() const { return version; } // bumped by every change of vertex or index data

	// Shared primitives in the game's standard sizes: Cube 1 m, Sphere diameter 1, Capsule height 2
	// radius 0.5, Cylinder height 2 radius 0.5, Plane 10 x 10 on XZ facing +y, Quad 1 x 1 facing -z.
	// Each call builds a fresh mesh, so callers may edit their copy.
	static std::shared_ptr<Mesh> Primitive(PrimitiveType type);

private:
	void Touch() { ++version; }

	std::vector<glm::vec3> vertices;
	std::vector<glm::vec3> normals;
	std::vector<int> triangles;
	struct BlendShape {
		std::string name;
		std::vector<glm::vec3> deltas;
	};
	std::vector<BlendShape> blendShapes;
	MeshBounds bounds;
	uint64_t id = 0;
	uint32_t version = 1;
};

} // namespace Engine
