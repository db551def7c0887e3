#pragma once
// The HUD of every gameplay scene: money, gems, golden buttons, the experience level and the player
// level across the top, the fly-to-HUD token popper, the guide pointers, the floating joystick and
// the idle events it raises.

#include <span>

#include "engine/core/Scene.h"

namespace Engine {
class Joystick;
}
class MiniTaskSystem;
class MiniTaskUI;

namespace Content {

void BuildHud(Engine::SceneBuildContext& ctx, Engine::Joystick* playerStick);
// The mini-task panel at the top centre (description, progress, reward, claim button, and the
// magnifier with its idle hand).
MiniTaskUI& BuildMiniTaskPanel(Engine::SceneBuildContext& ctx);

// One entry of a level's task lists: the task asset, the built content it points at (the task waits
// until that content is shown and unlocked) and whether the camera swings there when it starts.
struct MiniTaskEntry {
	const char* task;
	const char* target;
	bool focus = false;
};
// The level's "MiniTaskSystem" with its main and repeatable lists, the panel, and the hidden
// "MiniTaskCamera" the panel's focus button swings to.
MiniTaskSystem& BuildMiniTasks(Engine::SceneBuildContext& ctx, std::span<const MiniTaskEntry> mainList,
                               std::span<const MiniTaskEntry> repeatables);

} // namespace Content
