#pragma once
// The managers every gameplay scene places (upgrades, settings, audio, haptics, level flow,
// screens, cameras), wired to the data assets.

#include "engine/core/Scene.h"

namespace Content {

void BuildManagers(Engine::SceneBuildContext& ctx);

} // namespace Content
