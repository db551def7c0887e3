/*
 * Keeps a worker's speed rate in step with its upgrade by listening on the event bus while
 * enabled, and lets timed work look the rate up from the worker object.
 */
#include "game/progression/SkillSpeedUpgrade.h"

#include "engine/core/SceneObject.h"
#include "engine/util/Assert.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"

using TamrokGame::EventSystem::EventManager;
using TamrokGame::UpgradeSystem::Upgrade;

void SkillSpeedUpgrade::Start() {
	Calculate();
}

void SkillSpeedUpgrade::OnEnable() {
	EventManager::StartListening(OnUpgradeEvent, *this, &SkillSpeedUpgrade::OnUpgrade);
}

void SkillSpeedUpgrade::OnDisable() {
	EventManager::StopListening(OnUpgradeEvent, *this, &SkillSpeedUpgrade::OnUpgrade);
}

// Keys, not assets, are compared: two assets sharing a key are one upgrade to the player.
void SkillSpeedUpgrade::OnUpgrade(Upgrade& changed) {
	if (upgrade && changed.key == upgrade->key) Calculate();
}

void SkillSpeedUpgrade::Calculate() {
	// Without an upgrade the rate keeps its last value, at first the normal 1.
	CHECK_OR_RETURN(upgrade, "SkillSpeedUpgrade on '" + Object().Name() + "' has no upgrade");
	speedRate = upgrade->Evaluate(1.0f, 2.0f, 2.0f);
}

// Finds the component on each call, so callers need not know whether a worker has one.
float SkillSpeedUpgrade::RateOf(const Engine::SceneObject& worker) {
	const auto* skill = worker.GetComponent<SkillSpeedUpgrade>();
	return skill ? skill->SpeedRate() : 1.0f;
}
