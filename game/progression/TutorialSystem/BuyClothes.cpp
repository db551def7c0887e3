/*
 * Polls the carried stack each frame until it is full. A missing player or stack counts as not
 * full, so the step waits.
 */
#include "game/progression/TutorialSystem/BuyClothes.h"

#include "engine/core/SceneObject.h"
#include "game/world/Player.h"
#include "game/world/StorageSystem/Stackpack.h"

void BuyClothes::FirstFrame() {
	if (Engine::SceneObject* crate = box.Get()) ShowArrow(crate->GetTransform());
}

void BuyClothes::CheckStep() {
	const Player* player = Player::TryInstance();
	const Stackpack* stack = player ? player->stackpack.Get() : nullptr;
	if (stack && stack->IsFull()) {
		HideArrow();
		Next();
	}
}
