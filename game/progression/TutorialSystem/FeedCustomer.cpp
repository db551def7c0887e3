/*
 * Polls the pile until it has a child. Here a missing pile keeps the step waiting.
 */
#include "game/progression/TutorialSystem/FeedCustomer.h"

#include "engine/core/Transform.h"

void FeedCustomer::FirstFrame() {
	if (Engine::Transform* t = customer.Get()) ShowArrow(*t);
}

void FeedCustomer::CheckStep() {
	const Engine::Transform* pile = cashLayout.Get();
	if (pile && pile->ChildCount() > 0) {
		HideArrow();
		Next();
	}
}
