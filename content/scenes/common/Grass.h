#pragma once
// Builders for the grass side activity: a patch of 5 × 5 blades with its progress badge, the
// patch template the spawner places, and the mower on its stand. Placement and wiring only.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

class GrassCutter;

namespace Content {

// Fills `root` with a patch: a zone over 2.4 m square, 25 thin green blades tagged "Tree" whose
// shapes start off (they turn on while the mower is held), and a badge over the patch.
void BuildGrassPatch(Engine::SceneObject& root);
// The template the spawner places: a patch starting small, which the spawner grows.
Engine::Prefab GrassPatchPrefab();
// A grass patch placed by hand, remembered as cut under its name and position.
Engine::SceneObject& BuildHandPlacedPatch(Engine::SceneBuildContext& ctx, std::string name, Engine::Vec3 at);
// The mower's stand (`name`, a yellow floor zone) with the mower lying on it: stepping on the stand
// takes the mower, stepping on it again gives it back. `at` is local to `parent` when given.
GrassCutter& BuildMowerStand(Engine::SceneBuildContext& ctx, std::string name, Engine::Vec3 at,
                             Engine::Transform* parent = nullptr);

} // namespace Content
