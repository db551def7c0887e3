/*
 * Holds the type-independent half of the singletons: the slot lookup by type and the step that
 * carries an object across scene loads.
 */
#include "game/framework/Singleton/SingletonBehaviour.h"

#include "engine/core/Transform.h"

namespace TamrokGame::Singleton::Detail {

Engine::AnyHandle& SlotFor(std::type_index type) {
	// The map adds an empty handle on a type's first lookup.
	return Engine::Runtime::Current().Get<SingletonSlots>().instances[type];
}

void KeepAsRoot(Engine::Component& component) {
	Engine::SceneObject& object = component.GetObject();
	// A kept object must be a root.
	object.GetTransform().SetParent(nullptr, true);
	Engine::Runtime::Current().KeepAcrossLoads(object);
}

} // namespace TamrokGame::Singleton::Detail
