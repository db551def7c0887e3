#pragma once
// Navigation areas: the kind of ground a polygon is, baked from its surface. Agents walk only the areas
// in their mask, where bit `1 << area` admits an area. Areas run 0..MaxAreas-1 because the mesh keeps
// one 16-bit flag word per polygon.

#include <cstdint>
#include <string_view>

namespace Engine::Nav::NavArea {

static constexpr int Walkable = 0;    // "Walkable"
static constexpr int NotWalkable = 1; // "Not Walkable": carved out of the mesh like an obstacle
static constexpr int Jump = 2;        // "Jump"
static constexpr int MaxAreas = 16;
static constexpr uint32_t AllAreas = 0xffffffffu;

// The area named in data ("Walkable", "Not Walkable", "Jump"), or -1 with an error line for an
// unknown name, so `1 << area` is never built from a typo silently.
int FromName(std::string_view name);

// The mask bit of one area; 0 for an area outside 0..MaxAreas-1.
constexpr uint32_t Mask(int area) {
	return area >= 0 && area < MaxAreas ? 1u << area : 0u;
}

} // namespace Engine::Nav::NavArea
