/*
 * Passes material, mesh and visibility on to the tile's renderer and mesh filter, doing nothing
 * when the handle is empty.
 */
#include "game/decor/CityPatternView.h"

namespace Game::Views::Gameplay {

void CityPatternView::SetMaterial(const Engine::Material& material) {
	if (auto* r = _meshRenderer.Get()) r->material = material;
}

void CityPatternView::SetMesh(std::shared_ptr<Engine::Mesh> mesh) {
	if (auto* f = _meshFilter.Get()) f->sharedMesh = std::move(mesh);
}

void CityPatternView::Show() {
	if (auto* r = _meshRenderer.Get()) r->SetEnabled(true);
}

// Only the renderer is switched off; the object itself stays active.
void CityPatternView::Hide() {
	if (auto* r = _meshRenderer.Get()) r->SetEnabled(false);
}

} // namespace Game::Views::Gameplay
