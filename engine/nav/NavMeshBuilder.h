#pragma once
// Bakes walkable surfaces minus obstacle volumes into a navigation mesh with Recast, as one tile: a
// level of 60 m x 40 m with a few dozen obstacles bakes in about 35-45 ms, so scenes bake at load
// rather than shipping baked data.

#include <string>

#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavMeshData.h"

namespace Engine::Nav {

class NavMeshBuilder {
public:
	// The mesh of `input`. Polygons keep their surface's area, and their flags carry the area's mask
	// bit so agents' area masks filter them. Bad input (no surfaces, bad settings) or a bake that
	// leaves nothing walkable logs one error and gives an empty mesh.
	static NavMeshData Build(const NavBuildInput& input);
	// The same bake without logging, so it may run off the main thread: on failure the mesh is empty
	// and `problem` says why (the text Build logs after "Navigation bake failed: ").
	static NavMeshData Bake(const NavBuildInput& input, std::string& problem);
};

} // namespace Engine::Nav
