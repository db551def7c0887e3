/*
 * Shows the player a level notice while they stand in the zone, and hides the zone when a level
 * event reaches the needed value. The trigger callbacks and the event meet in `playerInside`:
 * entering and leaving set it, and OnLevelChanged reads it to tell whether a notice has to be
 * withdrawn.
 */
#include "game/world/LevelGates/NeededLevelArea.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/world/Player.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void NeededLevelArea::OnEnable() {
	EventManager::StartListening(OnLevelChangedEvent, *this, &NeededLevelArea::OnLevelChanged);
}

void NeededLevelArea::OnDisable() {
	EventManager::StopListening(OnLevelChangedEvent, *this, &NeededLevelArea::OnLevelChanged);
}

void NeededLevelArea::OnLevelChanged(int level) {
	// Skipping past the level counts too: a zone needing 3 goes away on an event carrying 5.
	if (level < neededLevel) return;
	// A hidden zone reports no leaving, so the notice of a player standing in it goes with it.
	if (playerInside)
		if (auto* player = Player::TryInstance()) player->ToggleNeededLevel(false, neededLevel);
	playerInside = false;
	Object().SetActive(false);
}

void NeededLevelArea::OnTriggerEnter(Collider& other) {
	if (!other.CompareTag(Player::PlayerTag)) return;
	auto* player = other.GetComponent<Player>();
	if (!player) return;
	playerInside = true;
	player->ToggleNeededLevel(true, neededLevel);
}

void NeededLevelArea::OnTriggerExit(Collider& other) {
	if (!other.CompareTag(Player::PlayerTag)) return;
	auto* player = other.GetComponent<Player>();
	if (!player) return;
	playerInside = false;
	player->ToggleNeededLevel(false, neededLevel);
}
