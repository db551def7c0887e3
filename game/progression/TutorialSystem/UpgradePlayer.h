#pragma once
// Step: buy an upgrade on the upgrade pad. The arrow points at the pad; done on the first
// "OnUpgrade", whatever the upgrade.

#include <string_view>

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

class UpgradePlayer : public TutorialStepChecker {
public:
	static constexpr std::string_view OnUpgradeEvent = "OnUpgrade";

	Engine::Handle<Engine::Transform> upgradeArea;

	void OnUpgrade(TamrokGame::UpgradeSystem::Upgrade& upgrade);

protected:
	void OnEnable() override;
	void OnDisable() override;
};
