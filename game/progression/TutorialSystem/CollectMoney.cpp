/*
 * Polls the pile's child count. A pile that no longer exists counts as empty, so the step still
 * finishes.
 */
#include "game/progression/TutorialSystem/CollectMoney.h"

#include "engine/core/Transform.h"

void CollectMoney::FirstFrame() {
	if (Engine::Transform* t = cashLayout.Get()) ShowArrow(*t);
}

void CollectMoney::CheckStep() {
	const Engine::Transform* pile = cashLayout.Get();
	if (!pile || pile->ChildCount() == 0) {
		HideArrow();
		Next();
	}
}
