#pragma once
// A weak reference to an object or component that may be destroyed: a registry slot and the slot's
// generation when the handle was made. Get() compares generations, so a handle kept across frames
// turns null at the moment its object is destroyed instead of dangling, and a reused slot never
// revives an old handle.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace Engine {

template <class T> class Handle {
public:
	Handle() = default; // null
	Handle(std::nullptr_t) {}
	explicit Handle(const T* object) {
		if (object && object->IsAlive()) {
			slot = object->SlotIndex();
			generation = object->SlotGeneration();
		}
	}
	explicit Handle(const T& object) : Handle(&object) {}

	T* Get() const {
		if (slot == 0) return nullptr;
		// Looked up in place: every frame resolves millions of handles.
		const ObjectRegistry* registry = ObjectRegistry::Current();
		Object* o = registry ? registry->Resolve(slot, generation) : nullptr;
		if constexpr (std::is_same_v<T, Object>)
			return o;
		else
			return o ? static_cast<T*>(o) : nullptr;
	}
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	bool IsAlive() const { return Get() != nullptr; }
	explicit operator bool() const { return IsAlive(); }
	bool IsNull() const { return slot == 0; } // never set (a dead handle is not null)

	template <class U> bool operator==(const Handle<U>& o) const {
		return slot == o.slot && generation == o.generation;
	}

	// Upcasts are implicit; downcasts go through HandleCast<U>, null on mismatch.
	template <class U>
	requires std::derived_from<T, U>
	operator Handle<U>() const { return Handle<U>(slot, generation); }

	uint32_t Slot() const { return slot; }
	uint32_t Generation() const { return generation; }

private:
	template <class> friend class Handle;
	template <class U, class V> friend Handle<U> HandleCast(const Handle<V>&);
	Handle(uint32_t slot, uint32_t generation) : slot(slot), generation(generation) {}

	uint32_t slot = 0; // registry index + 1; 0 is null
	uint32_t generation = 0;
};

using AnyHandle = Handle<Object>;

template <class U, class V> Handle<U> HandleCast(const Handle<V>& h) {
	V* v = h.Get();
	if (!v) return {};
	return dynamic_cast<U*>(static_cast<Object*>(v)) ? Handle<U>(h.slot, h.generation) : Handle<U>();
}

template <class T> Handle<T> HandleOf(const T& object) {
	return Handle<T>(&object);
}

} // namespace Engine

template <class T> struct std::hash<Engine::Handle<T>> {
	size_t operator()(const Engine::Handle<T>& h) const noexcept {
		return (static_cast<size_t>(h.Slot()) << 32) ^ h.Generation();
	}
};
