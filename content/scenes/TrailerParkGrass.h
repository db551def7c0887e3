#pragma once
// Level 1's grass: the patch spawner with its two lists of spots (by the car park, then beyond
// it), and the mower on its stand ("MowerStand") by the car park. Build before the chain, so the
// car park's purchase reveals the stand; wire after it.

#include "engine/core/Scene.h"

namespace Content {

void BuildTrailerParkGrass(Engine::SceneBuildContext& ctx);
// The car park's purchase starts the spawning; the second car park's opens the further spots.
void WireTrailerParkGrass(Engine::SceneBuildContext& ctx);

} // namespace Content
