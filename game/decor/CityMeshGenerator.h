#pragma once
// Builds the skyline mesh: a square grid of random boxes (buildings) standing on y = 0, one grid
// point every `spacing`, each shifted by a random offset and given a random square footprint and
// height. Every box has its own 24 vertices, so its faces keep hard edges, and every face points
// outward (clockwise from outside).

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace Game::Services {

class CityMeshGenerator {
public:
	static constexpr int VerticesInCube = 24;
	static constexpr int TrianglesInCube = 36; // index entries per box

	// gridSize² boxes; the draws come from the engine's generator, so each call builds a new city.
	// A grid too big for 16-bit indices (gridSize > 52) or below 0 is refused with an empty mesh.
	static std::shared_ptr<Engine::Mesh> Generate(int gridSize, float spacing, Engine::Vec2 heightRange,
	                                              Engine::Vec2 sizeRange, Engine::Vec2 offsetRange);
	static constexpr int MaxGridSize = 52; // 52² × 24 vertices still fit 16-bit indices
};

} // namespace Game::Services
