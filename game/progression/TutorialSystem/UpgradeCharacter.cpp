/*
 * Runs one tutorial step around a buy button: enabling shows the button with a hand on it, late
 * updates keep the hand at the button's current centre, and a tap puts the hand away and moves on.
 * If the upgrade is already above level 1, the step passes before it shows the hand or adds a
 * listener.
 */
#include "game/progression/TutorialSystem/UpgradeCharacter.h"

#include "engine/core/SceneObject.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/progression/TutorialSystem/ButtonCentre.h"
#include "game/progression/TutorialSystem/TutorialHand.h"

using namespace Engine;

void UpgradeCharacter::OnEnable() {
	// A player who already bought it has nothing to learn here.
	if (upgrade && upgrade->level > 1) {
		Next();
		return;
	}
	Ui::Button* button = upgradeButton.Get();
	if (!button) return;
	button->GetObject().SetActive(true);
	if (TutorialHand* hand = tutorialHand.Get()) {
		hand->GetObject().SetActive(true);
		hand->ClickAnimationPos(ButtonCentre(*button));
	}
	button->onClick.AddListener(HandleOf(*this), &UpgradeCharacter::OnTap);
}

void UpgradeCharacter::OnTap() {
	// The listener goes before Next, so a later click on the same button cannot advance the
	// tutorial a second time.
	if (Ui::Button* button = upgradeButton.Get())
		button->onClick.RemoveListener(HandleOf(*this), &UpgradeCharacter::OnTap);
	if (TutorialHand* hand = tutorialHand.Get()) hand->GetObject().SetActive(false);
	Next();
}

void UpgradeCharacter::LateUpdate(float) {
	TutorialHand* hand = tutorialHand.Get();
	const Ui::Button* button = upgradeButton.Get();
	if (hand && button && hand->GetObject().ActiveSelf())
		hand->GetTransform().SetPosition(ButtonCentre(*button));
}
