#include "game/decor/CitySettings.h"

#include <cmath>
#include <vector>

#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"
#include "engine/util/Culture.h"
#include "engine/util/Format.h"

namespace Game::Configs::Gameplay {

namespace {
std::string Number(float v) {
	return Engine::FormatFloat(v, Engine::Culture::Invariant());
}

// A [min, max] pair; anything else is a field error and keeps the default.
void ReadRange(Engine::AssetReader& reader, std::string_view key, Engine::Vec2& out) {
	std::vector<float> pair;
	if (!reader.Field(key, pair) || !reader.Has(key)) return;
	if (pair.size() != 2 || pair[0] > pair[1]) {
		reader.Error(key, "should be [min, max] with min <= max");
		return;
	}
	out = {pair[0], pair[1]};
}
} // namespace

float CitySettings::PatternSizeFor(int gridSize, float spacing, float clipPlane) {
	// Ties go to the even neighbour (2.5 to 2, 3.5 to 4): the default rounding mode of nearbyint.
	const float rounded = std::nearbyint(spacing * (2.0f * clipPlane / static_cast<float>(gridSize - 1)));
	return spacing + rounded / spacing;
}

int CitySettings::PatternGridSizeFor(float patternSize, float spacing) {
	return static_cast<int>(std::ceil((patternSize - spacing) / spacing));
}

int CitySettings::MostTilesPerSide(float patternSize, float clipPlane) {
	// A window 2 × clipPlane wide spans that many tile edges plus a part tile at each end; laying
	// out from an exact negative multiple reaches one tile further still.
	return static_cast<int>(std::floor(2.0f * clipPlane / patternSize)) + 2;
}

CitySettings::Problem CitySettings::Check() const {
	if (GridSize < 2) return {"GridSize", std::to_string(GridSize) + " is below 2"};
	if (!(Spacing >= 1)) return {"Spacing", Number(Spacing) + " is below 1"};
	if (!(ClipPlane >= 0) || !std::isfinite(ClipPlane))
		return {"ClipPlane", Number(ClipPlane) + " is not a width >= 0"};
	const float size = PatternSize();
	if (PatternGridSize() > MaxPatternGridSize)
		return {"ClipPlane", "makes " + std::to_string(PatternGridSize()) +
		                         " buildings a tile side, more than 52 fit one mesh"};
	const int side = MostTilesPerSide(size, ClipPlane);
	if (side * side > TotalPatterns())
		return {"GridSize", "gives " + std::to_string(TotalPatterns()) + " tiles, fewer than the " +
		                        std::to_string(side * side) + " the window can show"};
	return {};
}

void CitySettings::Read(Engine::AssetReader& reader) {
	ReadRange(reader, "HeightRange", HeightRange);
	ReadRange(reader, "SizeRange", SizeRange);
	ReadRange(reader, "OffsetRange", OffsetRange);
	reader.Required("GridSize", GridSize);
	reader.Required("Spacing", Spacing);
	reader.Required("ClipPlane", ClipPlane);
	reader.Field("DepthY", DepthY);
	std::vector<float> color;
	if (reader.Field("TileColor", color) && color.size() == 4)
		TileColor = {color[0], color[1], color[2], color[3]};
	else if (reader.Has("TileColor"))
		reader.Error("TileColor", "should be [r, g, b, a]");
	if (Problem p = Check()) reader.Error(p.field, p.text + "; no city is drawn");
}

void RegisterCityAssets(Engine::AssetSystem& assets) {
	assets.Register<CitySettings>("city");
}

} // namespace Game::Configs::Gameplay
