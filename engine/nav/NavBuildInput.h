#pragma once
// What a navigation bake reads: walkable surfaces and obstacle volumes as oriented boxes, plus the
// voxel and agent settings. Plain records, filled from colliders at scene load.

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/nav/NavArea.h"

namespace Engine::Nav {

// A box turned about +Y, in metres and degrees as the transform states them.
struct NavBox {
	glm::vec3 center{0.0f};
	glm::vec3 halfExtents{0.5f}; // metres, each > 0
	float yawDegrees = 0.0f;     // about +Y, counter-clockwise seen from above

	// The eight corners: bottom four (y = min) then top four, each ring counter-clockwise from above.
	std::array<glm::vec3, 8> Corners() const;
};

// A surface agents may stand on; its top face becomes mesh of its area. A "Not Walkable" surface
// carves its footprint instead, like an obstacle.
struct NavSurfaceBox {
	NavBox box;
	int area = NavArea::Walkable; // 0..NavArea::MaxAreas-1
};

// Voxel and agent sizes of the bake. Defaults suit the game's guests, staff and police.
struct NavBuildSettings {
	float cellSize = 0.1f;         // metres, horizontal voxel size, > 0
	float cellHeight = 0.1f;       // metres, vertical voxel size, > 0
	float agentRadius = 0.4f;      // metres, walls and obstacles are kept this far away, >= 0
	float agentHeight = 2.0f;      // metres, lower ceilings are not walkable, > 0
	float agentClimb = 0.4f;       // metres, the highest step walked up, >= 0
	float maxSlopeDegrees = 45.0f; // steeper faces are not walkable, 0..90
};

struct NavBuildInput {
	std::vector<NavSurfaceBox> surfaces;
	std::vector<NavBox> obstacles; // volumes no agent may enter
	NavBuildSettings settings;
};

} // namespace Engine::Nav
