#include "game/world/ArcadeIdleTriggers/BackpackTrigger.h"

#include "engine/core/Runtime.h"
#include "game/world/ArcadeIdleTriggers/ItemFlights.h"

using namespace Engine;

void SwallowItem(Collider& other, Transform& zone, Handle<Storage> into) {
	Resource* item = other.GetComponent<Resource>();
	// A shape already off was claimed in this same step by an overlapping zone: not loose any more.
	if (!item || !other.Enabled()) return;
	// Off for the flight, so the falling item cannot land in a second zone on its way.
	item->ToggleCollision(false);
	const ResourceSO* kind = item->data;
	Handle<SceneObject> flying = item->Object().GetHandle();
	item->JumpTo(zone, [flying, into, kind] {
		if (Storage* s = into.Get()) s->Put(kind, 1);
		ItemFlights::Play(ItemFlights::Sound::Pickup);
		Destroy(flying);
	});
}

void BackpackTrigger::OnTriggerEnter(Collider& other) {
	SwallowItem(other, GetTransform(), backpack);
}
