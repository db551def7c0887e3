#pragma once
// The work-speed rate of a worker (player or staff): 1 at the upgrade's level 1 and 2 from level 2
// on. Timed work (the hold-to-clean zones) multiplies its step time by the rate of whoever stands
// in it. Computed at the first frame and again on each "OnUpgrade" of an upgrade with the same key.

#include <string_view>

#include "engine/core/Component.h"

namespace Engine {
class SceneObject;
}
namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

class SkillSpeedUpgrade : public Engine::Component {
public:
	static constexpr std::string_view OnUpgradeEvent = "OnUpgrade";

	TamrokGame::UpgradeSystem::Upgrade* upgrade = nullptr; // inspector: "skill_speed"
	float speedRate = 1.0f;                                // times normal work speed, 1 or 2

	float SpeedRate() const { return speedRate; }
	void Calculate();

	// The rate timed work runs at for `worker`: its SkillSpeedUpgrade's, 1 without one.
	static float RateOf(const Engine::SceneObject& worker);

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnUpgrade(TamrokGame::UpgradeSystem::Upgrade& changed);
};
