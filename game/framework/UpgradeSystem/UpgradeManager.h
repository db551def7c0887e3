#pragma once
// Loads every upgrade's level from the store when it comes up, raises levels on request (refusing a
// raise past the maximum unless the upgrade is infinite), and resets them all to 1.

#include <string_view>
#include <vector>

#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/framework/UpgradeSystem/Upgrade.h"

namespace TamrokGame::UpgradeSystem {

class UpgradeManager : public Singleton::SingletonBehaviour<UpgradeManager> {
public:
	static constexpr std::string_view OnUpgrade = "OnUpgrade";

	std::vector<UpgradeSystem::Upgrade*> upgrades; // inspector: every upgrade of the game

	UpgradeSystem::Upgrade& Initialize(UpgradeSystem::Upgrade& upgrade) { return upgrade; }
	UpgradeSystem::Upgrade* GetUpgrade(std::string_view key) const;
	float GetLevel(std::string_view key) const;    // 0 without such an upgrade
	float GetMaxLevel(std::string_view key) const; // 0 without such an upgrade
	// Raises and stores; false (nothing changed) past the maximum. Announcing is the caller's.
	bool Upgrade(UpgradeSystem::Upgrade& upgrade, int levelToIncrease);
	bool Upgrade(std::string_view key, int levelToIncrease);
	// Raises and announces "OnUpgrade" in one step; a refused raise does nothing.
	void UpgradeDangerously(std::string_view key, int levelToIncrease);
	void ResetUpgrades();

protected:
	void ChildAwake() override;
};

} // namespace TamrokGame::UpgradeSystem
