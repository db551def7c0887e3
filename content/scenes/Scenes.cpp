#include "content/scenes/BuildList.h"

#include "content/scenes/common/Stage.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

// The scenes are filled in as the game's stations arrive; each builder places objects and wires
// them, nothing more.
namespace Content {

using namespace Engine;

void BuildSplashScreen(SceneBuildContext& ctx) { BuildCameraAndLight(ctx, {0.16f, 0.2f, 0.24f, 1}); }

void BuildLevelSelector(SceneBuildContext& ctx) { BuildCameraAndLight(ctx, Color::Black()); }

void BuildTutorial(SceneBuildContext& ctx) {
	BuildCameraAndLight(ctx, {0.53f, 0.74f, 0.9f, 1});
	BuildGround(ctx, {24, 16}, {}, {0.45f, 0.62f, 0.35f, 1});
	BuildOverheadCamera(ctx, "MainFollow", {}, 10);
}

void BuildTrailerPark(SceneBuildContext& ctx) {
	BuildCameraAndLight(ctx, {0.53f, 0.74f, 0.9f, 1});
	BuildGround(ctx, {60, 40}, {}, {0.42f, 0.6f, 0.33f, 1});
	SceneObject& road = ctx.CreateObject("Road", {0, 0.01f, -18});
	road.GetTransform().SetLocalScale({6, 1, 0.6f});
	AddPrimitive(road, PrimitiveType::Plane, {0.25f, 0.25f, 0.27f, 1});
	BuildOverheadCamera(ctx, "MainFollow", {0, 0, -12}, 10);
}

void BuildTruckStop(SceneBuildContext& ctx) {
	BuildCameraAndLight(ctx, {0.6f, 0.75f, 0.85f, 1});
	BuildGround(ctx, {50, 50}, {}, {0.5f, 0.62f, 0.36f, 1});
	BuildOverheadCamera(ctx, "MainFollow", {}, 10);
}

}  // namespace Content
