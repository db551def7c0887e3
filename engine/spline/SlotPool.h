#pragma once
// Generation-checked storage behind SplineNetwork. Items live on the heap, so a pointer from Get stays
// good while other items are added; it dies with Remove.

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Spl {

template <class T, class Id> class SlotPool {
public:
	Id Add(T item) {
		uint32_t slot;
		if (freeSlots.empty()) {
			slot = static_cast<uint32_t>(slots.size());
			slots.emplace_back();
		} else {
			slot = freeSlots.back();
			freeSlots.pop_back();
		}
		slots[slot].item = std::make_unique<T>(std::move(item));
		return Id{slot + 1, slots[slot].generation};
	}

	bool Remove(Id id) {
		if (!Get(id)) return false;
		Slot& slot = slots[id.index - 1];
		slot.item.reset();
		++slot.generation;
		freeSlots.push_back(id.index - 1);
		return true;
	}

	T* Get(Id id) const {
		if (id.index == 0 || id.index > slots.size()) return nullptr;
		const Slot& slot = slots[id.index - 1];
		return slot.generation == id.generation ? slot.item.get() : nullptr;
	}

	// Calls visit(id, item) for every live item in slot order.
	template <class F> void ForEach(F&& visit) const {
		for (uint32_t i = 0; i < slots.size(); ++i)
			if (slots[i].item) visit(Id{i + 1, slots[i].generation}, *slots[i].item);
	}

private:
	struct Slot {
		std::unique_ptr<T> item;
		uint32_t generation = 1;
	};
	std::vector<Slot> slots;
	std::vector<uint32_t> freeSlots;
};

} // namespace Engine::Spl
