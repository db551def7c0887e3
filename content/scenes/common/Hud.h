#pragma once
// The HUD of every gameplay scene: money, gems, golden buttons and the experience level across the
// top, the fly-to-HUD token popper, and the floating joystick.

#include "engine/core/Scene.h"

namespace Engine {
class Joystick;
}
class MiniTaskUI;

namespace Content {


void BuildHud(Engine::SceneBuildContext& ctx, Engine::Joystick* playerStick);
// The mini-task panel at the top centre (description, progress, reward, claim button).
MiniTaskUI& BuildMiniTaskPanel(Engine::SceneBuildContext& ctx);

}  // namespace Content
