#pragma once
// A baked navigation mesh: one Detour tile as bytes, ready for a NavWorld. Empty when the bake failed,
// and a world made from an empty mesh refuses every query.

#include <vector>

#include <glm/vec3.hpp>

namespace Engine::Nav {

struct NavMeshData {
	std::vector<unsigned char> tile; // Detour tile data; empty means no mesh
	int polygonCount = 0;

	bool IsEmpty() const { return tile.empty(); }
};

// One triangle of the mesh's walkable surface, for a debug view.
struct NavDebugTriangle {
	glm::vec3 a, b, c;
	int area = 0;
};

} // namespace Engine::Nav
