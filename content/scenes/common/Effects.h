#pragma once
// The site's small effects: confetti over the player on every purchase and a bobbing coin over
// each open purchase zone.

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

class Player;
class PurchaseArea;

namespace Content {

// Confetti above the player's head, played by "OnConfetti".
void BuildConfetti(Engine::SceneBuildContext& ctx, Player& player);
// "OnConfetti" raised through an event button when the area's purchase completes.
void RaiseConfettiOnPurchase(PurchaseArea& area);
// A gold coin spinning and bobbing over the zone, shown with it.
void BuildAreaMarker(Engine::SceneBuildContext& ctx, Engine::SceneObject& area);

} // namespace Content
