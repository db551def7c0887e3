/*
 * Opens the passage through OnLevelChecker, reached in two ways: from Start, for a level gained
 * before the barrier began listening, and from the level-up event afterwards.
 */
#include "game/world/LevelGates/SeaBarrier.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/world/LevelGates/LevelUp.h"
#include "game/world/Player.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void SeaBarrier::Start() {
	if (auto* player = Player::TryInstance()) OnLevelChecker(player->level);
}

void SeaBarrier::OnEnable() {
	EventManager::StartListening(LevelUp::OnLevelUpEvent, *this, &SeaBarrier::OnLevelChecker);
}

void SeaBarrier::OnDisable() {
	EventManager::StopListening(LevelUp::OnLevelUpEvent, *this, &SeaBarrier::OnLevelChecker);
}

void SeaBarrier::OnLevelChecker(int lvl) {
	// A lower level returns here without closing an open barrier; further calls at or above the
	// level just repeat the same switches.
	if (lvl < level) return;
	open = true;
	if (auto* shape = GetComponent<Collider>()) shape->SetEnabled(false);
	if (SceneObject* lock = lockArea.Get()) lock->SetActive(false);
}
