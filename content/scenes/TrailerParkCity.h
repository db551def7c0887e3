#pragma once
// The skyline beyond the trailer park's north fence: the city.json backdrop.

#include "engine/core/Scene.h"

namespace Content {

void BuildTrailerParkCity(Engine::SceneBuildContext& ctx);

} // namespace Content
