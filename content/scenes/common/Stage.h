#pragma once
// The pieces every scene stands on: the main camera with its brain, the sun, the ground.

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace Engine {
class SceneObject;
class VirtualCamera;
}  // namespace Engine

namespace Content {

// "Main Camera" tagged "MainCamera" with a camera brain, plus a directional light.
Engine::SceneObject& BuildCameraAndLight(Engine::SceneBuildContext& ctx, Engine::Color background);
// A flat ground of `size` metres (x by z) centred on `center`, solid for bodies and walkers.
Engine::SceneObject& BuildGround(Engine::SceneBuildContext& ctx, Engine::Vec2 size, Engine::Vec3 center, Engine::Color color);
// Makes a flat ground walkable for the site's walkers: a thin solid box marked as navigation surface.
void MakeWalkable(Engine::SceneObject& ground);
// A virtual camera looking down at `target` from behind and above.
Engine::VirtualCamera& BuildOverheadCamera(Engine::SceneBuildContext& ctx, std::string name, Engine::Vec3 target,
                                           int priority);

}  // namespace Content
