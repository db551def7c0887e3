#include "content/scenes/TrailerParkCity.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "game/decor/CityController.h"

namespace Content {

using namespace Engine;
using Game::Configs::Gameplay::CitySettings;
using Game::Views::Gameplay::CityPatternView;

namespace {
// Where the city's window is centred: far enough north that its nearest row starts past the fence.
constexpr Vec3 CityCentre{0, 0, 88};

Prefab CityTile(Color color) {
	return {"CityTile", [color](SceneObject& root) {
		        auto& filter = root.AddComponent<MeshFilter>();
		        auto& renderer = root.AddComponent<MeshRenderer>();
		        renderer.material.color = color;
		        renderer.castShadows = false;
		        auto& view = root.AddComponent<CityPatternView>();
		        view._meshFilter = HandleOf(filter);
		        view._meshRenderer = HandleOf(renderer);
	        }};
}
} // namespace

void BuildTrailerParkCity(SceneBuildContext& ctx) {
	auto* settings = Assets<CitySettings>::Find("city");
	if (!settings) return; // the missing file was named when the data loaded
	settings->PatternTemplate = CityTile(settings->TileColor);
	SceneObject& city = ctx.CreateObject("CityView", CityCentre);
	auto& controller = city.AddComponent<Game::Controllers::Gameplay::CityController>();
	controller._view = HandleOf(city.AddComponent<Game::Views::Gameplay::CityView>());
	controller._settings = settings;
}

} // namespace Content
