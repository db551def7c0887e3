/*
 * Listens for the upgrade event only while enabled; the first one hides the arrow and moves the
 * tutorial on. Without a pad the step can still finish, just with no arrow shown.
 */
#include "game/progression/TutorialSystem/UpgradePlayer.h"

#include "engine/core/Transform.h"
#include "game/framework/EventSystem/EventManager.h"

using TamrokGame::EventSystem::EventManager;

void UpgradePlayer::OnEnable() {
	EventManager::StartListening(OnUpgradeEvent, *this, &UpgradePlayer::OnUpgrade);
	if (Engine::Transform* pad = upgradeArea.Get()) ShowArrow(*pad);
}

void UpgradePlayer::OnDisable() {
	EventManager::StopListening(OnUpgradeEvent, *this, &UpgradePlayer::OnUpgrade);
}

void UpgradePlayer::OnUpgrade(TamrokGame::UpgradeSystem::Upgrade&) {
	HideArrow();
	Next();
}
