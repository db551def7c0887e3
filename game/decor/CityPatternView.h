#pragma once
// One tile of the skyline: a mesh holder sharing the city mesh and its renderer.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"

namespace Game::Views::Gameplay {

class CityPatternView : public Engine::Component {
public:
	Engine::Handle<Engine::MeshFilter> _meshFilter;
	Engine::Handle<Engine::MeshRenderer> _meshRenderer;

	void SetMaterial(const Engine::Material& material);
	void SetMesh(std::shared_ptr<Engine::Mesh> mesh);
	void Show();
	void Hide();
};

} // namespace Game::Views::Gameplay
