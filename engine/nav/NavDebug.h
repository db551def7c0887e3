#pragma once
// What a debug overlay draws of navigation: the mesh's triangles (NavDebugTriangle, NavMeshData.h)
// and each agent's path, read from NavSystem::DebugTriangles() and NavSystem::AgentPaths().

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine::Nav {

class NavAgent;

// One agent's path as corner points from its position to the path's end.
struct NavAgentPath {
	Handle<NavAgent> agent;
	std::vector<Vec3> corners;
};

} // namespace Engine::Nav
