#pragma once
// The screens every gameplay scene can open by name: "Upgrade" (a button per money upgrade),
// "SideUpgrade" (the skill panel), "Settings" (sound, music, haptics, privacy), "Shop",
// "LevelComplete" and "LevelFailed"; and the HUD's four menu buttons that open the first four.

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace Engine {
class Transform;
}
class JoystickController;
class UpgradeButton;
namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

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

struct RectSpec;
struct Screen {
	Engine::Transform* panel; // the centred panel the content goes in
	Engine::SceneObject* root;
};
// A hidden, named screen: a dim backdrop that swallows taps, a panel with a title and, when
// `closable`, a close button in its corner.
Screen BuildScreen(Engine::SceneBuildContext& ctx, std::string_view name, std::string title,
                   Engine::Vec2 panelSize, int order, bool closable = true);
// One buy button for `upgrade`: green while it can be bought, grey otherwise, "FULL" at the top.
UpgradeButton& BuildBuyButton(Engine::SceneBuildContext& ctx, Engine::Transform& row,
                              TamrokGame::UpgradeSystem::Upgrade& upgrade, const RectSpec& rect, bool isAd);
// The row of menu buttons on the HUD canvas: "Upgrades", "Skills", "Shop", "Settings".
void BuildMenuButtons(Engine::SceneBuildContext& ctx, Engine::Transform& hudCanvas);

} // namespace Content
