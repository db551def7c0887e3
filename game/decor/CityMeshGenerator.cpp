/*
 * Fills flat vertex and index arrays for a grid of boxes and hands them to a new mesh. Each box
 * owns a fixed block in both arrays, located from its grid cell, so boxes can be written
 * independently. The corner order in BoxCorners and the index pattern in Generate depend on each
 * other and must change together.
 */
#include "game/decor/CityMeshGenerator.h"

#include <array>
#include <vector>

#include "engine/util/Assert.h"
#include "game/framework/ExtensionMethods.h"

namespace Game::Services {

namespace {
using glm::vec3;

// The four corners of each face, bottom, x0 side, z1 side, z0 side, x1 side, top.
std::array<vec3, CityMeshGenerator::VerticesInCube> BoxCorners(float x0, float x1, float z0, float z1,
                                                               float h) {
	// Each group of four goes round the edge of one face in turn, which the two triangles per face
	// rely on.
	return {vec3{x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0},     {x0, 0, z0}, vec3{x0, h, z0}, {x0, h, z1},
	        {x0, 0, z1},     {x0, 0, z0}, vec3{x0, h, z1}, {x1, h, z1}, {x1, 0, z1},     {x0, 0, z1},
	        vec3{x1, h, z0}, {x0, h, z0}, {x0, 0, z0},     {x1, 0, z0}, vec3{x1, h, z1}, {x1, h, z0},
	        {x1, 0, z0},     {x1, 0, z1}, vec3{x0, h, z0}, {x1, h, z0}, {x1, h, z1},     {x0, h, z1}};
}
} // namespace

std::shared_ptr<Engine::Mesh> CityMeshGenerator::Generate(int gridSize, float spacing,
                                                          Engine::Vec2 heightRange, Engine::Vec2 sizeRange,
                                                          Engine::Vec2 offsetRange) {
	auto mesh = std::make_shared<Engine::Mesh>();
	mesh->name = "City";
	// 52² × 24 is 64,896 vertices, while 53² × 24 is 67,416 and passes the 65,536 that 16 bits can
	// number.
	CHECK_OR_RETURN_VALUE(gridSize >= 0 && gridSize <= MaxGridSize, mesh,
	                      "CityMeshGenerator: a grid of " + std::to_string(gridSize) +
	                          " boxes a side does not fit one mesh (0 to 52)");
	const size_t boxes = static_cast<size_t>(gridSize) * static_cast<size_t>(gridSize);
	std::vector<vec3> vertices(boxes * VerticesInCube);
	std::vector<int> triangles(boxes * TrianglesInCube);
	for (int i = 0; i < gridSize; ++i)
		for (int j = 0; j < gridSize; ++j) {
			// With gridSize 5, i = 2 and j = 1 give box 7, whose vertices start at 168 and indices
			// at 252.
			const int b = j * gridSize + i;
			const float offsetX = ExtensionMethods::GetRandomValue(offsetRange);
			const float offsetZ = ExtensionMethods::GetRandomValue(offsetRange);
			const float h = ExtensionMethods::GetRandomValue(heightRange);
			const float half = ExtensionMethods::GetRandomValue(sizeRange) * 0.5f;
			// The box is centred on its shifted grid point, so the first one can reach below zero.
			const float cx = static_cast<float>(i) * spacing + offsetX;
			const float cz = static_cast<float>(j) * spacing + offsetZ;
			const auto corners = BoxCorners(cx - half, cx + half, cz - half, cz + half, h);
			std::copy(corners.begin(), corners.end(), vertices.begin() + b * VerticesInCube);
			for (int f = 0; f < 6; ++f) {
				const int v = b * VerticesInCube + 4 * f;
				int* out = &triangles[static_cast<size_t>(b * TrianglesInCube + 6 * f)];
				// Two triangles share the diagonal from corner 1 to corner 3; the order of the
				// indices decides which side is visible.
				const int face[6] = {v + 3, v + 1, v, v + 3, v + 2, v + 1};
				std::copy(std::begin(face), std::end(face), out);
			}
		}
	mesh->SetVertices(std::move(vertices));
	mesh->SetTriangles(std::move(triangles));
	// Normals and bounds are worked out from the geometry, so both arrays must be set first.
	mesh->RecalculateNormals();
	mesh->RecalculateBounds();
	return mesh;
}

} // namespace Game::Services
