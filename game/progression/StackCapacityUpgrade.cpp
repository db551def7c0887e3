/*
 * Recomputes the carrying capacity at start and on matching upgrade events, and copies it into the
 * stack when one is set.
 */
#include "game/progression/StackCapacityUpgrade.h"

#include "engine/core/SceneObject.h"
#include "engine/util/Log.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/world/StorageSystem/Stackpack.h"

using TamrokGame::EventSystem::EventManager;
using TamrokGame::UpgradeSystem::Upgrade;

void StackCapacityUpgrade::Start() {
	Calculate();
}

void StackCapacityUpgrade::OnEnable() {
	EventManager::StartListening(OnUpgradeEvent, *this, &StackCapacityUpgrade::OnUpgrade);
}

void StackCapacityUpgrade::OnDisable() {
	EventManager::StopListening(OnUpgradeEvent, *this, &StackCapacityUpgrade::OnUpgrade);
}

void StackCapacityUpgrade::OnUpgrade(Upgrade& changed) {
	if (upgrade && changed.key == upgrade->key) Calculate();
}

// Without an upgrade the stack keeps its level-1 size, so the player can still carry.
void StackCapacityUpgrade::Calculate() {
	if (!upgrade) Engine::Log::Error("StackCapacityUpgrade on '" + Object().Name() + "' has no upgrade");
	// Level 1 adds nothing, hence the minus one: a start of 2 at level 3 gives 2 + 3 - 1 = 4. A
	// missing upgrade counts as level 1, giving 2.
	capacity = startCapacity + (upgrade ? upgrade->level : 1) - 1;
	if (auto* stack = stackpack.Get()) stack->capacity = capacity;
}
