#pragma once
// The game's build list: the scene builders in build order. Index 0 is "SplashScreen".

#include <vector>

#include "engine/core/Scene.h"

namespace Content {

std::vector<Engine::SceneEntry> BuildList();

void BuildSplashScreen(Engine::SceneBuildContext& ctx);
void BuildLevelSelector(Engine::SceneBuildContext& ctx);
void BuildTutorial(Engine::SceneBuildContext& ctx);
void BuildTrailerPark(Engine::SceneBuildContext& ctx);
void BuildTruckStop(Engine::SceneBuildContext& ctx);

} // namespace Content
