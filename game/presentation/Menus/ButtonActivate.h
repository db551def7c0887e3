#pragma once
// A button that slides in while an upgrade requirement is not met (to activeXPos) and out once it
// is (to deActiveXPos), checked when enabled and on every "OnUpgrade". A button already in the
// right state stays where the scene put it.

#include <string_view>

#include "engine/core/Component.h"

namespace TamrokGame::UpgradeSystem {
class Upgrade;
class UpgradeRequirement;
} // namespace TamrokGame::UpgradeSystem

class ButtonActivate : public Engine::Component {
public:
	static constexpr std::string_view OnUpgradeEvent = "OnUpgrade";

	// Inspector, in the scene's order.
	const TamrokGame::UpgradeSystem::Upgrade* upgrade = nullptr;
	const TamrokGame::UpgradeSystem::UpgradeRequirement* requirement = nullptr;
	float animationTime = 0.3f; // seconds
	float activeXPos = 0.0f;    // world x
	float deActiveXPos = 0.0f;  // world x
	bool isActive = false;

	void Active();
	void DeActive();

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void Evaluate(TamrokGame::UpgradeSystem::Upgrade& changed);
	void Check();
};
