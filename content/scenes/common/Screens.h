#pragma once
// The screens every gameplay scene can open by name: "Upgrade" (a button per money upgrade),
// "SideUpgrade" (the skill panel), "Settings" (sound, music, haptics, privacy), "Shop",
// "LevelComplete" and "LevelFailed"; and the HUD's four menu buttons that open the first four.

#include "engine/core/Scene.h"

namespace Engine {
class Transform;
}
class JoystickController;

namespace Content {

struct ScreenOptions {
	float successScore = 100.0f;           // the level's score on "LevelComplete", percent
	const char* completeOnEvent = nullptr; // a bus event that also opens "LevelComplete"
	JoystickController* mover = nullptr;   // its walking slides the upgrade row away
};

void BuildScreens(Engine::SceneBuildContext& ctx, const ScreenOptions& options);
// "Offline": the connectivity gate's panel with its restart button, given to the scene's
// WifiMonitor (built before it).
void BuildOfflineScreen(Engine::SceneBuildContext& ctx);
// The row of menu buttons on the HUD canvas: "Upgrades", "Skills", "Shop", "Settings".
void BuildMenuButtons(Engine::SceneBuildContext& ctx, Engine::Transform& hudCanvas);

} // namespace Content
