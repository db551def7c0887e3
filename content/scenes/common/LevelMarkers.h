#pragma once
// The player-level markers that bought content carries: a gold star bobbing over the content which,
// once revealed, raises the player's level and announces it; the purchase paid in play also sends
// one golden-button token worth 3 and a "LEVEL UP!" text over the player (a replay of old purchases
// at a scene's start sends neither).

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace Content {

Engine::SceneObject& BuildLevelUpMarker(Engine::SceneBuildContext& ctx, std::string name, Engine::Vec3 at);
// Wires the marker named `marker` to the purchase's two events; does nothing when it is absent.
void WireLevelUpMarker(Engine::SceneBuildContext& ctx, std::string_view marker, Engine::Event<>& onActivated,
                       Engine::Event<>& onPurchaseCompleted);

} // namespace Content
