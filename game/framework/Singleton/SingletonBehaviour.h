#pragma once
// The base of the game's managers: one live instance of T per runtime, found in the loaded scenes or
// created on demand (an object named after T's full type name), duplicates removing their own
// component (their object stays), an optional keep-across-loads flag, and the ChildAwake hook that
// runs once the instance is known to be the survivor.

#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace TamrokGame::Singleton {

namespace Detail {
// Per-runtime instance slots, one per singleton type.
struct SingletonSlots : Engine::RuntimeSystem {
	std::unordered_map<std::type_index, Engine::AnyHandle> instances;
};
Engine::AnyHandle& SlotFor(std::type_index type);
void KeepAsRoot(Engine::Component& component);
} // namespace Detail

template <class T> class SingletonBehaviour : public Engine::Component {
public:
	bool keepAcrossLoads = false; // inspector: keep the object when another scene loads

	// The live instance: the stored one, else the first active T in the scenes, else a new object.
	static T& Instance() {
		if (T* live = TryInstance()) return *live;
		Engine::SceneObject& object = Engine::Runtime::Current().CreateObject(Engine::TypeNameOf<T>());
		T& created = object.template AddComponent<T>();
		// Adding ran its creation callback (outside a scene build), which stored it; store it anyway
		// for the case where the object was made while a scene is still being built.
		Detail::SlotFor(typeid(T)) = Engine::AnyHandle(Engine::Handle<T>(&created));
		return created;
	}
	// The stored or first active instance, or null; never creates one.
	static T* TryInstance() {
		Engine::AnyHandle& slot = Detail::SlotFor(typeid(T));
		if (Engine::Object* o = slot.Get()) return static_cast<T*>(o);
		T* found = Engine::Runtime::Current().FindFirstObjectOfType<T>();
		slot = found ? Engine::AnyHandle(Engine::Handle<T>(found)) : Engine::AnyHandle();
		return found;
	}

protected:
	// The creation callback. Subclasses put their own start-up in ChildAwake.
	void Awake() final {
		if (&Instance() != static_cast<T*>(this)) {
			Engine::Destroy(*this);
			return;
		}
		if (keepAcrossLoads) Detail::KeepAsRoot(*this);
		ChildAwake();
	}
	virtual void ChildAwake() {}
};

// A simpler twin that never searches or creates: the first instance to wake wins.
template <class T> class SerializedSingleton : public Engine::Component {
public:
	bool keepAcrossLoads = false;

	static T* Instance() {
		Engine::Object* o = Detail::SlotFor(typeid(SerializedSingleton<T>)).Get();
		return o ? static_cast<T*>(o) : nullptr;
	}

protected:
	void Awake() final {
		if (Instance()) {
			Engine::Destroy(*this);
			return;
		}
		Detail::SlotFor(typeid(SerializedSingleton<T>)) =
		    Engine::AnyHandle(Engine::Handle<T>(static_cast<T*>(this)));
		if (keepAcrossLoads) Detail::KeepAsRoot(*this);
		ChildAwake();
	}
	virtual void ChildAwake() {}
};

} // namespace TamrokGame::Singleton
