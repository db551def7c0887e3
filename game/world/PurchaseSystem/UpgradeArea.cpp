/*
 * Tracks the player by tag, so other colliders entering or leaving change nothing.
 */
#include "game/world/PurchaseSystem/UpgradeArea.h"

void UpgradeArea::OnTriggerEnter(Engine::Collider& other) {
	if (other.CompareTag(PlayerTag)) playerInside = true;
}

void UpgradeArea::OnTriggerExit(Engine::Collider& other) {
	if (other.CompareTag(PlayerTag)) playerInside = false;
}
