#pragma once
// The runtime's table of objects by slot. Each object holds a slot and that slot's generation, so a
// handle resolves to its object only while the object lives. Destroying an object retires its slot at
// once (every handle to it turns null); the slot is released for reuse only when the object's memory
// is freed, after its OnDestroy, so no new object can answer to a dying one's handles.

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class ObjectRegistry {
public:
	// Gives the object a slot (the one released last first) and the next creation number.
	void Register(Object& object);
	// The live object in `slot` (index + 1; 0 is none) if its generation matches, else null.
	Object* Resolve(uint32_t slot, uint32_t generation) const {
		if (slot == 0 || slot > slots.size()) return nullptr;
		const Slot& s = slots[slot - 1];
		return s.generation == generation ? s.object : nullptr;
	}
	// Empties the object's slot and moves its generation on: handles to it are null from now.
	void Retire(const Object& object);
	// Makes a retired object's slot available again; call once, when its memory goes.
	void Release(const Object& object);

	// The current runtime's registry (null with none), where handles resolve; the runtime sets it.
	static const ObjectRegistry* Current() { return current; }
	static void SetCurrent(const ObjectRegistry* registry) { current = registry; }

private:
	struct Slot {
		Object* object = nullptr;
		uint32_t generation = 1;
	};
	std::vector<Slot> slots;
	std::vector<uint32_t> freeSlots;
	uint64_t nextCreationId = 1;
	static inline const ObjectRegistry* current = nullptr;
};

} // namespace Engine
