#pragma once
// Level 1's unlock chain: every pay area of the site with its price, reward and camera, the
// hidden placeholder content each one reveals, and the PurchaseManager over them.
#include "engine/core/Scene.h"

namespace Content {
void BuildTrailerParkChain(Engine::SceneBuildContext& ctx);
}
