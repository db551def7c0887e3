#include "content/scenes/BuildList.h"

#include "engine/core/SceneObject.h"

// The scenes are filled in as the game's stations arrive; each builder places objects and wires
// them, nothing more.
namespace Content {

void BuildSplashScreen(Engine::SceneBuildContext& ctx) { ctx.CreateObject("Splash"); }

void BuildLevelSelector(Engine::SceneBuildContext& ctx) { ctx.CreateObject("LevelSelector"); }

void BuildTutorial(Engine::SceneBuildContext& ctx) { ctx.CreateObject("Tutorial"); }

void BuildTrailerPark(Engine::SceneBuildContext& ctx) { ctx.CreateObject("Site"); }

void BuildTruckStop(Engine::SceneBuildContext& ctx) { ctx.CreateObject("Site"); }

}  // namespace Content
