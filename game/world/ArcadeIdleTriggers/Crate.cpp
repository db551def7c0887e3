/*
 * Makes a new item from the kind's model each time the timer passes Period, and keeps it only if
 * the stack accepts it. The lid follows the player's entry and exit alone, so it opens even when
 * the stack is full.
 */
#include "game/world/ArcadeIdleTriggers/Crate.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "game/world/ArcadeIdleTriggers/ItemFlights.h"

using namespace Engine;

void Crate::OnPlayerEntered() {
	onPlayerEnter.Invoke();
	TurnLid(LidOpenDegrees);
}

void Crate::OnPlayerExited() {
	onPlayerExit.Invoke();
	TurnLid(0.0f);
}

void Crate::TurnLid(float degrees) {
	if (Transform* lid = crateLid.Get()) Tw::DORotate(*lid, {degrees, 0, 0}, LidSeconds);
}

void Crate::CountStep(Stackpack& stack, float stepTime) {
	if (!Accumulate(timer, stepTime, Period)) return;
	if (!resourceSO || !resourceSO->model3D.IsValid()) return;
	SceneObject* item =
	    Instantiate(resourceSO->model3D, GetTransform().Position(), GetTransform().Rotation()).Get();
	Resource* r = item ? item->GetComponent<Resource>() : nullptr;
	if (!r || !stack.Push(*r)) {
		// The model must exist before it can be pushed, so a refused one is destroyed here.
		if (item) Destroy(*item);
		return;
	}
	ItemFlights::OntoStack(*r, stack, true, true, ItemFlights::Sound::Pickup);
}
