#pragma once
// The pieces every scene stands on: the main camera with its brain, the sun, the ground.

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

#include <string>

#include "engine/render/Mesh.h"

namespace Engine {
class SceneObject;
class VirtualCamera;
} // namespace Engine

namespace Content {

// "Main Camera" tagged "MainCamera" with a camera brain, plus a directional light.
Engine::SceneObject& BuildCameraAndLight(Engine::SceneBuildContext& ctx, Engine::Color background);
// A flat ground of `size` metres (x by z) centred on `center`, solid for bodies and walkers.
Engine::SceneObject& BuildGround(Engine::SceneBuildContext& ctx, Engine::Vec2 size, Engine::Vec3 center,
                                 Engine::Color color);
// Makes a flat ground walkable for the site's walkers: a thin solid box marked as navigation surface.
void MakeWalkable(Engine::SceneObject& ground);
// A white fence from `from` to `to` on the ground: posts every 3 m and a rail that is solid to
// bodies (the player is pushed back), not to walkers, so the navigation mesh is unchanged.
void BuildFence(Engine::SceneBuildContext& ctx, Engine::Vec3 from, Engine::Vec3 to);
// Fences on the four sides of a `size` (x by z) lot centred on `center`.
void BuildFencedLot(Engine::SceneBuildContext& ctx, Engine::Vec2 size, Engine::Vec3 center);
// The way the follow camera looks down at the site; labels in the world face along it.
inline constexpr Engine::Vec3 FollowViewDirection{0, -26, 15.4f};
// A virtual camera looking down at `target` from behind and above.
Engine::VirtualCamera& BuildOverheadCamera(Engine::SceneBuildContext& ctx, std::string name,
                                           Engine::Vec3 target, int priority);
// A child of `parent` at a local position; Prop gives it a primitive look of `scale`.
Engine::SceneObject& Child(Engine::SceneObject& parent, std::string name, Engine::Vec3 local);
Engine::SceneObject& Prop(Engine::SceneObject& parent, std::string name, Engine::Vec3 local,
                          Engine::Vec3 scale, Engine::PrimitiveType type, Engine::Color color);

} // namespace Content
