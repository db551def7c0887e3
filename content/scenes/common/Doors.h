#pragma once
// The site's doors: a swinging leaf, a lifting bar and a sliding screen in one frame, opening for
// the player and the staff.

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace Engine {
class SceneObject;
}
class Door;

namespace Content {

// A door standing on the floor at `at` (local to `parent`), facing along the parent's z axis, with
// a zone reaching 1.8 m to either side. The doorway is 1.2 m wide.
Door& BuildDoor(Engine::SceneBuildContext& ctx, Engine::Vec3 at, Engine::SceneObject& parent);

} // namespace Content
