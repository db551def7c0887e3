#include "game/world/LevelGates/LevelUp.h"

#include "game/framework/EventSystem/EventManager.h"
#include "game/world/Player.h"

using TamrokGame::EventSystem::EventManager;

void LevelUp::Awake() {
	// Never makes a player: a marker in a scene without one counts for nobody.
	if (auto* player = Player::TryInstance()) player->level += 1;
}

void LevelUp::OnLevelUp() {
	auto* player = Player::TryInstance();
	if (!player) return;
	EventManager::TriggerEvent(OnLevelUpEvent);
	EventManager::TriggerEvent(OnLevelUpEvent, player->level);
}
