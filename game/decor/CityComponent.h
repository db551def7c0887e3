#pragma once
// A one-off city mesh in its own holder: Generate builds a fresh mesh of buildings from its own
// fields (the same meaning as in CitySettings) and gives it to MeshFilter as its own mesh. Nothing
// in the game calls it; a scene or a tool may.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace Game::Components {

class CityComponent : public Engine::Component {
public:
	Engine::Handle<Engine::MeshFilter> MeshFilter;
	Engine::Vec2 HeightRange;
	Engine::Vec2 SizeRange;
	Engine::Vec2 OffsetRange;
	int GridSize = 0;
	float Spacing = 0;
	float ClipPlane = 0;

	void Generate();
};

} // namespace Game::Components
