/*
 * Forwards named events to a graph owner and switches a walk flag; an empty handle makes either a
 * no-op.
 */
#include "game/guests/Staff/Guardian.h"

void Guardian::SendEvent(std::string eventName) {
	if (auto* owner = fsmOwner.Get()) owner->SendEvent(std::move(eventName));
}

void Drunk::Walk() {
	if (auto* a = anim.Get()) a->SetBool("Walk", true);
}

void Drunk::StopWalk() {
	if (auto* a = anim.Get()) a->SetBool("Walk", false);
}
