/*
 * Passes a raise of the skill level on to the stat upgrade at that index, using the same bus event
 * for input and output.
 */
#include "game/progression/SliderToUpgrade.h"

#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/UpgradeSystem/UpgradeManager.h"

using TamrokGame::EventSystem::EventManager;
using TamrokGame::UpgradeSystem::Upgrade;
using TamrokGame::UpgradeSystem::UpgradeManager;

void SliderToUpgrade::OnEnable() {
	EventManager::StartListening(OnUpgradeEvent, *this, &SliderToUpgrade::OnUpgrade);
}

void SliderToUpgrade::OnDisable() {
	EventManager::StopListening(OnUpgradeEvent, *this, &SliderToUpgrade::OnUpgrade);
}

void SliderToUpgrade::OnUpgrade(Upgrade& upgrade) {
	// The event sent below also reaches this handler and is stopped here, so upgradeLevel itself
	// must not be in the list.
	if (!upgradeLevel || &upgrade != upgradeLevel) return;
	size_t i = static_cast<size_t>(upgradeLevel->level);
	if (i >= upgrades.size() || !upgrades[i]) return;
	if (auto* manager = UpgradeManager::TryInstance()) manager->Upgrade(*upgrades[i], 1);
	EventManager::TriggerEvent(OnUpgradeEvent, *upgrades[i]);
}
