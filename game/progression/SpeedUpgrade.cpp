#include "game/progression/SpeedUpgrade.h"

#include "engine/core/SceneObject.h"
#include "engine/graph/GraphOwner.h"
#include "engine/util/Log.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"

using TamrokGame::EventSystem::EventManager;
using TamrokGame::UpgradeSystem::Upgrade;

namespace {
// The level range ends where the speed does (1.5 × base), so each level adds 0.5 × base over
// (1.5 × base − 1) levels' worth of range and the top is reached early for fast characters.
float Boosted(const Upgrade* upgrade, float base) {
	if (!upgrade) return base;
	return upgrade->Evaluate(base, 1.5f * base, 1.5f * base);
}
} // namespace

void SpeedUpgrade::Start() {
	Calculate();
}

void SpeedUpgrade::OnEnable() {
	EventManager::StartListening(OnUpgradeEvent, *this, &SpeedUpgrade::OnUpgrade);
}

void SpeedUpgrade::OnDisable() {
	EventManager::StopListening(OnUpgradeEvent, *this, &SpeedUpgrade::OnUpgrade);
}

void SpeedUpgrade::OnUpgrade(Upgrade& changed) {
	if (upgrade && changed.key == upgrade->key) Calculate();
}

// Without an upgrade the character still walks, at its level-1 speeds, rather than standing still.
void SpeedUpgrade::Calculate() {
	if (!upgrade) Engine::Log::Error("SpeedUpgrade on '" + Object().Name() + "' has no upgrade");
	speed = Boosted(upgrade, baseSpeed);
	runSpeed = Boosted(upgrade, baseRunSpeed);
	if (auto* owner = fsmOwner.Get()) {
		owner->blackboard.SetValue(SpeedVariable, speed);
		owner->blackboard.SetValue(RunSpeedVariable, runSpeed);
	}
}
