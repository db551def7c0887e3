/*
 * Compares the requirement with the upgrade's level and slides the button whenever the result
 * disagrees with isActive.
 */
#include "game/presentation/Menus/ButtonActivate.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"

using TamrokGame::EventSystem::EventManager;

void ButtonActivate::OnEnable() {
	EventManager::StartListening(OnUpgradeEvent, *this, &ButtonActivate::Evaluate);
	// Catches upgrades made while the button was disabled and not listening.
	Check();
}

void ButtonActivate::OnDisable() {
	EventManager::StopListening(OnUpgradeEvent, *this, &ButtonActivate::Evaluate);
}

// The event may concern another upgrade; the button's own one is judged again regardless.
void ButtonActivate::Evaluate(TamrokGame::UpgradeSystem::Upgrade& /*changed*/) {
	Check();
}

// Without its upgrade or requirement there is nothing to judge, and the button stays put.
void ButtonActivate::Check() {
	if (!upgrade || !requirement) return;
	bool met = requirement->Evaluate(upgrade->level);
	// Acting only on a mismatch keeps repeated events from starting the same slide again.
	if (!met && !isActive)
		Active();
	else if (met && isActive)
		DeActive();
}

void ButtonActivate::Active() {
	isActive = true;
	Engine::Tw::DOMoveX(Object().GetTransform(), activeXPos, animationTime);
}

void ButtonActivate::DeActive() {
	isActive = false;
	Engine::Tw::DOMoveX(Object().GetTransform(), deActiveXPos, animationTime);
}
