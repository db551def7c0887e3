#pragma once
// The second site's merge board: twelve slots, a bin, the board manager fed by the worker upgrade.
// Build it into the workshop object the chain reveals.

#include "engine/core/Scene.h"

namespace Content {

void BuildTruckStopMergeBoard(Engine::SceneBuildContext& ctx, Engine::SceneObject& workshop);

} // namespace Content
