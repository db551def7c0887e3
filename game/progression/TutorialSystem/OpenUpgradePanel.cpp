#include "game/progression/TutorialSystem/OpenUpgradePanel.h"

#include "engine/core/SceneObject.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/progression/TutorialSystem/ButtonCentre.h"
#include "game/progression/TutorialSystem/TutorialHand.h"

using namespace Engine;

void OpenUpgradePanel::OnEnable() {
	// A player who already bought it has nothing to learn here.
	if (upgrade && upgrade->level > 1) {
		Next();
		return;
	}
	Ui::Button* button = upgradePanelButton.Get();
	if (!button) return;
	if (SceneObject* dim = canvasHandcuff.Get()) dim->SetActive(true);
	button->GetObject().SetActive(true);
	if (TutorialHand* hand = tutorialHand.Get()) {
		hand->GetObject().SetActive(true);
		hand->ClickAnimationPos(ButtonCentre(*button));
	}
	button->onClick.AddListener(HandleOf(*this), &OpenUpgradePanel::OnTap);
}

void OpenUpgradePanel::OnTap() {
	if (Ui::Button* button = upgradePanelButton.Get())
		button->onClick.RemoveListener(HandleOf(*this), &OpenUpgradePanel::OnTap);
	if (TutorialHand* hand = tutorialHand.Get()) hand->GetObject().SetActive(false);
	// The panel opening has a dim backdrop of its own; a second one would stay over the lot.
	if (SceneObject* dim = canvasHandcuff.Get()) dim->SetActive(false);
	Next();
}
