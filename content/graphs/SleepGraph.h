#pragma once
// The sleep need, shared by "sleep" (12..18 s in bed) and the tutorial's "sleep_short" (6 s).

#include <string>

#include "engine/graph/GraphAsset.h"

namespace Content {

Engine::Graph::GraphAsset BuildSleepGraphWith(std::string name, float waitMin, float waitMax);

} // namespace Content
