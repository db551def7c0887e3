/*
 * Swings the arm by tween: isOpened turns true when the opening swing completes, but turns false
 * as soon as closing starts.
 */
#include "game/guests/CarSystem/Barrier.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

using namespace Engine;

void Barrier::OpenBarrier() {
	const Handle<Barrier> self = HandleOf(*this);
	Tw::DOLocalRotate(GetTransform(), {0, 0, 90}, openingTime).OnComplete([self] {
		if (Barrier* b = self.Get()) b->isOpened = true;
	});
}

void Barrier::CloseBarrier() {
	if (locked) return;
	isOpened = false;
	Tw::DOLocalRotate(GetTransform(), {0, 0, 0}, openingTime);
}
