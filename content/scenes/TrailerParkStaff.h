#pragma once
// Level 1's staff room and offers. The staff room (revealed by Area_StaffRoom) holds a hire zone
// per worker of staff.json whose place exists on the site; the workers wait at their idle points
// beside it. The money and speed offers come and go on the site on their timers, and a taken speed
// offer boosts the player.

#include "engine/core/Scene.h"

class JoystickController;

namespace Content {
// Call after the facilities are built (the workers are given their stations) and before the chain.
void BuildTrailerParkStaff(Engine::SceneBuildContext& ctx);
void BuildTrailerParkOffers(Engine::SceneBuildContext& ctx, JoystickController& mover);
} // namespace Content
