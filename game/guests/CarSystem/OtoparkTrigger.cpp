/*
 * Sets one flag on enter and clears it on exit, for colliders that have both the player tag and a
 * Player component.
 */
#include "game/guests/CarSystem/OtoparkTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/world/Player.h"

using namespace Engine;

bool OtoparkTrigger::IsPlayer(const Collider& other) {
	return other.CompareTag(Player::PlayerTag) && other.GetObject().GetComponent<Player>();
}

void OtoparkTrigger::OnTriggerEnter(Collider& other) {
	if (IsPlayer(other)) isPlayerAtArea = true;
}

void OtoparkTrigger::OnTriggerExit(Collider& other) {
	if (IsPlayer(other)) isPlayerAtArea = false;
}
