/*
 * Turns the component's own fields into a tile edge, then a building count, then a mesh for the
 * filter. The checks come first because the tile formula divides by GridSize − 1 and by Spacing.
 */
#include "game/decor/CityComponent.h"

#include "engine/util/Assert.h"
#include "game/decor/CityMeshGenerator.h"
#include "game/decor/CitySettings.h"

namespace Game::Components {

void CityComponent::Generate() {
	Engine::MeshFilter* filter = MeshFilter.Get();
	CHECK_OR_RETURN(filter, "CityComponent: no mesh holder to build the city into");
	CHECK_OR_RETURN(GridSize >= 2 && Spacing >= 1, "CityComponent: GridSize must be >= 2 and Spacing >= 1");
	using Configs::Gameplay::CitySettings;
	// GridSize 5, Spacing 10 and ClipPlane 100 give an edge of 10 + 500 / 10 = 60, so 5 buildings
	// a side.
	const float patternSize = CitySettings::PatternSizeFor(GridSize, Spacing, ClipPlane);
	const int buildings = CitySettings::PatternGridSizeFor(patternSize, Spacing);
	filter->sharedMesh =
	    Services::CityMeshGenerator::Generate(buildings, Spacing, HeightRange, SizeRange, OffsetRange);
}

} // namespace Game::Components
