/*
 * Once the timer passes Period, draws a kind from the box, builds its model at the zone and offers
 * it to the stack; an accepted item is folded and flown to the pile.
 */
#include "game/world/ArcadeIdleTriggers/BoxTrigger.h"

#include "engine/core/Runtime.h"
#include "game/world/ArcadeIdleTriggers/ItemFlights.h"
#include "game/world/ResourceSystem/ClothFolding.h"

using namespace Engine;

void BoxTrigger::CountStep(Stackpack& stack, float stepTime) {
	if (!Accumulate(timer, stepTime, Period)) return;
	Box* b = box.Get();
	const ResourceSO* kind = b ? b->Pop() : nullptr;
	// Null when the box is gone or empty; past this line b is set.
	if (!kind) return;
	SceneObject* item =
	    kind->model3D.IsValid()
	        ? Instantiate(kind->model3D, GetTransform().Position(), GetTransform().Rotation()).Get()
	        : nullptr;
	Resource* r = item ? item->GetComponent<Resource>() : nullptr;
	if (!r || !stack.Push(*r)) {
		b->Put(kind, 1);
		if (item) Destroy(*item);
		return;
	}
	ClothFolding::FoldItem(*item);
	if (b->IsEmpty()) b->Banish();
	ItemFlights::OntoStack(*r, stack, true, true, ItemFlights::Sound::Pickup);
}
