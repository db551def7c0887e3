/*
 * Maps an area's name to its index by exact, case-sensitive match, so "walkable" logs an error and
 * gives -1.
 */
#include "engine/nav/NavArea.h"

#include <string>

#include "engine/util/Log.h"

namespace Engine::Nav::NavArea {

int FromName(std::string_view name) {
	if (name == "Walkable") return Walkable;
	if (name == "Not Walkable") return NotWalkable;
	if (name == "Jump") return Jump;
	Log::Error("Unknown navigation area \"" + std::string(name) + "\"");
	return -1;
}

} // namespace Engine::Nav::NavArea
