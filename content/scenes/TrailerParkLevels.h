#pragma once
// Level 1's player-level markers: a star over the second and third trailers, the food truck, the
// car park and the security office, each raising the player level when its purchase reveals it.
// Build before the chain (its rows reveal the markers by name); wire after it.

#include "engine/core/Scene.h"

namespace Content {

void BuildTrailerParkLevels(Engine::SceneBuildContext& ctx);
void WireTrailerParkLevels(Engine::SceneBuildContext& ctx);

} // namespace Content
