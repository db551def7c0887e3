#pragma once
// Shows the skyline: builds one city mesh when created, gives it to GridSize² tiles under its view
// and lays out as many as cover the square window of half width ClipPlane around a point; the rest
// are hidden, never destroyed. Settings that cannot make a city leave the view empty.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/decor/CityPatternView.h"
#include "game/decor/CitySettings.h"
#include "game/decor/CityView.h"

namespace Game::Controllers::Gameplay {

class CityController : public Engine::Component {
public:
	Engine::Handle<Views::Gameplay::CityView> _view;
	const Configs::Gameplay::CitySettings* _settings = nullptr;
	std::vector<Engine::Handle<Views::Gameplay::CityPatternView>> _patterns;

	void Redraw();
	void Redraw(Engine::Vec3 position); // only X and Z count

	// The tile index covering `v` tile edges: one further down for negatives, then truncated.
	static int TileIndex(float v);

protected:
	void Awake() override;
};

} // namespace Game::Controllers::Gameplay
