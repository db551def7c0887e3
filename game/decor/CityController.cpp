/*
 * Keeps a fixed pool of tiles and spreads it over a window that can move. Awake checks the
 * settings, builds the mesh, fills the pool and draws around the origin; later Redraw calls only
 * move, show and hide pooled tiles.
 */
#include "game/decor/CityController.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Log.h"
#include "game/decor/CityMeshGenerator.h"

namespace Game::Controllers::Gameplay {

using Views::Gameplay::CityPatternView;

void CityController::Awake() {
	const Configs::Gameplay::CitySettings* s = _settings;
	Views::Gameplay::CityView* view = _view.Get();
	if (!s || !view) {
		Engine::Log::Error("CityController: no settings or view; no city is drawn");
		return;
	}
	if (auto problem = s->Check()) {
		Engine::Log::Error("CityController: city settings '" + s->name + "': " + problem.field + " " +
		                   problem.text + "; no city is drawn");
		return;
	}
	// Sized only after the checks pass, so an empty pool tells Redraw that no city was set up.
	_patterns.assign(static_cast<size_t>(s->TotalPatterns()), {});
	auto mesh = Services::CityMeshGenerator::Generate(s->PatternGridSize(), s->Spacing, s->HeightRange,
	                                                  s->SizeRange, s->OffsetRange);
	for (auto& slot : _patterns) {
		Engine::Handle<Engine::SceneObject> tile =
		    Engine::Instantiate(s->PatternTemplate, &view->GetTransform());
		CityPatternView* pattern = tile ? tile->GetComponent<CityPatternView>() : nullptr;
		// The slot stays an empty handle; Redraw passes over it, but it still uses up one grid
		// position.
		if (!pattern) continue;
		if (auto* filter = pattern->_meshFilter.Get()) filter->sharedMesh = mesh;
		Engine::Vec3 local = tile->GetTransform().LocalPosition();
		local.y = s->DepthY;
		tile->GetTransform().SetLocalPosition(local);
		slot = Engine::HandleOf(*pattern);
	}
	Redraw();
}

// −0.5 becomes −1.5 and truncates to −1, where a plain cast would give 0. An exact −2 gives −3,
// the extra tile MostTilesPerSide allows for.
int CityController::TileIndex(float v) {
	return static_cast<int>(v < 0 ? v - 1 : v);
}

void CityController::Redraw() {
	Redraw({});
}

void CityController::Redraw(Engine::Vec3 position) {
	const Configs::Gameplay::CitySettings* s = _settings;
	if (!s || _patterns.empty()) return;
	const float p = s->PatternSize(), c = s->ClipPlane;
	// With an edge of 60, ClipPlane 100 and x = 0, the indices run from −2 to 1, four tiles.
	const int xMin = TileIndex((position.x - c) / p), xMax = TileIndex((position.x + c) / p);
	const int zMin = TileIndex((position.z - c) / p), zMax = TileIndex((position.z + c) / p);
	size_t n = 0;
	for (int xi = xMin; xi <= xMax; ++xi)
		for (int zi = zMin; zi <= zMax && n < _patterns.size(); ++zi, ++n)
			if (CityPatternView* tile = _patterns[n].Get()) {
				tile->Show();
				tile->GetTransform().SetLocalPosition(
				    {p * static_cast<float>(xi), s->DepthY, p * static_cast<float>(zi)});
			}
	// Carries on from the first slot the window did not need.
	for (; n < _patterns.size(); ++n)
		if (CityPatternView* tile = _patterns[n].Get()) tile->Hide();
}

} // namespace Game::Controllers::Gameplay
