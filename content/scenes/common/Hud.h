#pragma once
// The HUD of every gameplay scene: money, gems, golden buttons, the experience level and the player
// level across the top, the fly-to-HUD token popper, the guide pointers, the floating joystick and
// the idle events it raises.

#include "engine/core/Scene.h"

namespace Engine {
class Joystick;
}
class MiniTaskUI;

namespace Content {

void BuildHud(Engine::SceneBuildContext& ctx, Engine::Joystick* playerStick);
// The mini-task panel at the top centre (description, progress, reward, claim button, and the
// magnifier with its idle hand).
MiniTaskUI& BuildMiniTaskPanel(Engine::SceneBuildContext& ctx);

} // namespace Content
