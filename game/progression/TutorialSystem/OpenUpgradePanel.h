#pragma once
// Step: open the upgrade panel from the HUD. The screen dims, the hand taps over the "Upgrades"
// button; done when it is clicked. Already upgraded: done at once, with no hand shown.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

namespace TamrokGame::UpgradeSystem {
class Upgrade;
}
class TutorialHand;

class OpenUpgradePanel : public TutorialStepChecker {
public:
	Engine::Handle<Engine::Ui::Button> upgradePanelButton;
	Engine::Handle<TutorialHand> tutorialHand;
	TamrokGame::UpgradeSystem::Upgrade* upgrade = nullptr;
	Engine::Handle<Engine::SceneObject> canvasHandcuff; // the dim overlay

	void OnTap();

protected:
	void OnEnable() override;
};
