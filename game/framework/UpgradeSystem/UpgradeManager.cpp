/*
 * Each raise ends in the overload that takes an Upgrade: it checks the maximum, changes the level
 * in memory and saves it under the same key ChildAwake loads from. Of the methods here only
 * UpgradeDangerously triggers the event; after the others, the reset included, listeners have not
 * been told.
 */
#include "game/framework/UpgradeSystem/UpgradeManager.h"

#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"

namespace TamrokGame::UpgradeSystem {

void UpgradeManager::ChildAwake() {
	for (UpgradeSystem::Upgrade* u : upgrades)
		if (u) u->level = SaveData::GetUpgradeLevel(u->key);
}

UpgradeSystem::Upgrade* UpgradeManager::GetUpgrade(std::string_view key) const {
	for (UpgradeSystem::Upgrade* u : upgrades)
		if (u && u->key == key) return u;
	return nullptr;
}

float UpgradeManager::GetLevel(std::string_view key) const {
	const UpgradeSystem::Upgrade* u = GetUpgrade(key);
	return u ? static_cast<float>(u->level) : 0.0f;
}

float UpgradeManager::GetMaxLevel(std::string_view key) const {
	const UpgradeSystem::Upgrade* u = GetUpgrade(key);
	return u ? static_cast<float>(u->maxLevel) : 0.0f;
}

bool UpgradeManager::Upgrade(UpgradeSystem::Upgrade& upgrade, int levelToIncrease) {
	int next = upgrade.level + levelToIncrease;
	// A raise that overshoots is refused whole, not cut to the maximum: at level 18 of 20, raising
	// by 2 gives 20 and passes, raising by 3 gives 21 and changes nothing.
	if (!upgrade.infinite && next > upgrade.maxLevel) return false;
	upgrade.level = next;
	SaveData::SetUpgradeLevel(upgrade.key, next);
	return true;
}

bool UpgradeManager::Upgrade(std::string_view key, int levelToIncrease) {
	UpgradeSystem::Upgrade* u = GetUpgrade(key);
	return u && Upgrade(*u, levelToIncrease);
}

void UpgradeManager::UpgradeDangerously(std::string_view key, int levelToIncrease) {
	UpgradeSystem::Upgrade* u = GetUpgrade(key);
	// The event goes out after the level is set and saved, so a listener that reads the level sees
	// the new one.
	if (u && Upgrade(*u, levelToIncrease)) EventSystem::EventManager::TriggerEvent(OnUpgrade, *u);
}

void UpgradeManager::ResetUpgrades() {
	for (UpgradeSystem::Upgrade* u : upgrades) {
		if (!u) continue;
		u->level = 1;
		SaveData::SetUpgradeLevel(u->key, 1);
	}
}

} // namespace TamrokGame::UpgradeSystem
