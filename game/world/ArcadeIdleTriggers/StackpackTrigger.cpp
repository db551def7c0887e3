#include "game/world/ArcadeIdleTriggers/StackpackTrigger.h"

#include "game/world/ArcadeIdleTriggers/ItemFlights.h"
#include "game/world/ResourceSystem/ClothFolding.h"

void StackpackTrigger::Awake() {
	if (Stackpack* s = GetComponent<Stackpack>())
		stackpack = Engine::HandleOf(*s);
	else
		SetEnabled(false);
}

void StackpackTrigger::OnTriggerEnter(Engine::Collider& other) {
	Resource* item = other.GetComponent<Resource>();
	Stackpack* stack = stackpack.Get();
	// A shape already off was claimed in this same step by an overlapping zone: not loose any more.
	if (!item || !other.Enabled() || !stack || !stack->Push(*item)) return;
	ClothFolding::FoldItem(item->Object());
	ItemFlights::OntoStack(*item, *stack, false, false, ItemFlights::Sound::Pickup);
	stack->RebuildLayout();
}
