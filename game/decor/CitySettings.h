#pragma once
// The skyline's data (city.json): building heights, footprints and offsets, how many tiles a side
// share the one mesh, the distance between buildings, the half width of the window the tiles
// cover and the tiles' height. The tile edge and the buildings per tile side follow from them.
// Settings that cannot make a city (too small a grid or spacing, a window wider than the tiles,
// a mesh past 16-bit indices) are named in an error line at load and draw nothing.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/data/Asset.h"

namespace Engine {
class AssetSystem;
}

namespace Game::Configs::Gameplay {

class CitySettings : public Engine::Asset {
public:
	static constexpr int MaxPatternGridSize = 52; // 52² boxes × 24 vertices fit 16-bit indices

	Engine::Prefab PatternTemplate; // one tile; set by the scene that shows the city
	Engine::Vec2 HeightRange;
	Engine::Vec2 SizeRange;
	Engine::Vec2 OffsetRange;
	int GridSize = 0;
	float Spacing = 0;
	float ClipPlane = 0;
	float DepthY = 0;
	Engine::Color TileColor{0.6f, 0.62f, 0.66f, 1}; // the buildings' colour

	int TotalPatterns() const { return GridSize * GridSize; }
	float PatternSize() const { return PatternSizeFor(GridSize, Spacing, ClipPlane); }
	int PatternGridSize() const { return PatternGridSizeFor(PatternSize(), Spacing); }

	// Tile edge: spacing + R(spacing × 2 × clipPlane / (gridSize − 1)) / spacing, R rounding half
	// to even; buildings per tile side: (tile edge − spacing) / spacing, rounded up.
	static float PatternSizeFor(int gridSize, float spacing, float clipPlane);
	static int PatternGridSizeFor(float patternSize, float spacing);
	// The most tiles a window of half width `clipPlane` touches on one axis, wherever it stands.
	static int MostTilesPerSide(float patternSize, float clipPlane);

	struct Problem {
		std::string field; // "" when the settings can make a city
		std::string text;
		explicit operator bool() const { return !field.empty(); }
	};
	Problem Check() const;

	void Read(Engine::AssetReader& reader) override;
};

void RegisterCityAssets(Engine::AssetSystem& assets); // city.json

} // namespace Game::Configs::Gameplay
