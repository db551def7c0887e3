/*
 * A slot passes from Register to Retire to Release, and the generation raised in Retire is the one
 * its next object receives.
 */
#include "engine/core/ObjectRegistry.h"

namespace Engine {

void ObjectRegistry::Register(Object& object) {
	uint32_t index;
	if (!freeSlots.empty()) {
		index = freeSlots.back();
		freeSlots.pop_back();
	} else {
		index = static_cast<uint32_t>(slots.size());
		slots.push_back({});
	}
	slots[index].object = &object;
	// Stored one higher than the index, because 0 means unregistered.
	object.slot = index + 1;
	object.generation = slots[index].generation;
	object.creationId = nextCreationId++;
}

void ObjectRegistry::Retire(const Object& object) {
	Slot& s = slots[object.slot - 1];
	s.object = nullptr;
	++s.generation;
}

void ObjectRegistry::Release(const Object& object) {
	freeSlots.push_back(object.slot - 1);
}

} // namespace Engine
