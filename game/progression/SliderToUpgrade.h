#pragma once
// Turns each new skill level into one more level of a stat upgrade: when the skill level reaches
// i, upgrades[i] gains a level and "OnUpgrade" is announced for it. Entries 0 and 1 are never
// reached (the skill level starts at 1 and its first raise makes it 2); a level past the list
// raises nothing.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

class SliderToUpgrade : public Engine::Component {
public:
	static constexpr std::string_view OnUpgradeEvent = "OnUpgrade";

	TamrokGame::UpgradeSystem::Upgrade* upgradeLevel = nullptr;
	std::vector<TamrokGame::UpgradeSystem::Upgrade*> upgrades;

	void OnUpgrade(TamrokGame::UpgradeSystem::Upgrade& upgrade);

protected:
	void OnEnable() override;
	void OnDisable() override;
};
