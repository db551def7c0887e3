#pragma once
// Step: buy more hands on the upgrade panel. The hand taps over the upgrade's buy button; done when
// it is clicked. Already upgraded: done at once, with no hand shown.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

namespace TamrokGame::UpgradeSystem {
class Upgrade;
}
class TutorialHand;

class UpgradeCharacter : public TutorialStepChecker {
public:
	Engine::Handle<TutorialHand> tutorialHand;
	Engine::Handle<Engine::Ui::Button> upgradeButton;
	TamrokGame::UpgradeSystem::Upgrade* upgrade = nullptr;

	void OnTap();

protected:
	void OnEnable() override;
	// The upgrade rows slide in as the panel opens (and away while the player walks): the hand
	// stays on the button wherever it is.
	void LateUpdate(float deltaTime) override;
};
