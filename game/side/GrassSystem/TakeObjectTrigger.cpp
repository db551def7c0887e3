/*
 * Toggles the mower on player contact: a held one goes back to the point, and only a player
 * without one is handed this stand's mower.
 */
#include "game/side/GrassSystem/TakeObjectTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/world/Player.h"

using namespace Engine;

void TakeObjectTrigger::OnTriggerEnter(Collider& other) {
	if (!other.CompareTag(Player::PlayerTag)) return;
	auto* player = other.GetComponent<Player>();
	if (!player) return;
	if (player->grassCutter.Get()) {
		if (Transform* at = point.Get()) player->GiveGrassCutter(*at);
		return;
	}
	if (SceneObject* mower = obj.Get()) player->GetGrassCutter(*mower);
}
