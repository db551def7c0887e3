/*
 * Holds an object's components, passes messages to them and works out whether the object is active
 * in the hierarchy. That answer is cached against a global stamp, and a refresh climbs no further
 * than the first up-to-date ancestor. SetActive and Attach leave activation to the runtime.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/util/Log.h"

namespace Engine {

SceneObject::SceneObject(std::string name, Scene& scene) : name(std::move(name)), scene(&scene) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int value) {
	if (value < 0 || value > 31) {
		Log::Error("SetLayer: layer " + std::to_string(value) + " is outside 0..31 on " + name);
		return;
	}
	layer = value;
}

void SceneObject::RefreshChain() const {
	const Transform* parent = transform ? transform->Parent() : nullptr;
	// The parent's own answer is kept too, so a refresh costs one step per object.
	chainActive = activeSelf && (!parent || parent->GetObject().ActiveInHierarchyChain());
	chainStamp = hierarchyStamp;
}

bool SceneObject::ActiveInHierarchyChain() const {
	// Called for its refresh; the result is dropped because it also includes this object's
	// liveness.
	ActiveInHierarchy();
	return chainActive;
}

void SceneObject::SetActive(bool value) {
	Runtime::Current().SetObjectActive(*this, value);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
	Component& c = *component;
	c.owner = this;
	components.push_back(std::move(component));
	if (!transform) transform = dynamic_cast<Transform*>(&c);
	Runtime::Current().OnComponentAttached(c);
}

bool SceneObject::SendMessage(std::string_view method, MessageArg arg, SendOptions options) {
	bool answered = false;
	if (IsAlive() && ActiveInHierarchy()) {
		// Index loop: a receiver may add components to this object.
		for (size_t i = 0; i < components.size(); ++i) {
			// The raw pointer survives growth of the list, since only the unique_ptrs move.
			Component* c = components[i].get();
			if (!c->IsAlive()) continue;
			if (c->DispatchMessage(method, arg)) answered = true;
			if (!IsAlive()) break;
		}
	}
	// An inactive object counts as having no receiver, so RequireReceiver logs an error for it
	// too.
	if (!answered && options == SendOptions::RequireReceiver)
		Log::Error("SendMessage " + std::string(method) + " has no receiver!");
	return answered;
}

} // namespace Engine
