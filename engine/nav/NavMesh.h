#pragma once
// Static queries on the current runtime's navigation mesh, for game code that has no agent at hand
// (placing a guest's spawn point, checking a drop spot).

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/nav/NavArea.h"

namespace Engine::Nav {

struct NavMesh {
	// The nearest mesh point within `maxDistance` metres of `position` on an area in `areaMask`, or
	// nothing (always nothing in a level without surfaces).
	static std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance,
	                                          uint32_t areaMask = NavArea::AllAreas);
	// "Walkable" 0, "Not Walkable" 1, "Jump" 2; -1 with an error line for an unknown name.
	static int GetAreaFromName(std::string_view name);
};

} // namespace Engine::Nav
