/*
 * Turns attach, show, hide and enable changes into Awake, OnEnable and OnDisable calls. Two flags
 * per component drive it: awoken, which is set once and never cleared here, and enabledCalled,
 * which is true from OnEnable until the matching OnDisable. While IsBuilding() holds, changes are
 * only recorded, and a later ActivationBatch over the finished tree catches up from the flags.
 */
#include "engine/core/Runtime.h"

namespace Engine {

// --- activation --------------------------------------------------------------------------------

void Runtime::OnComponentAttached(Component& c) {
	components.push_back(&c);
	if (c.frameHooks & Component::UpdateHook) updaters.push_back(&c);
	if (c.frameHooks & Component::FixedUpdateHook) fixedUpdaters.push_back(&c);
	if (c.frameHooks & Component::LateUpdateHook) lateUpdaters.push_back(&c);
	ForSystems([&](RuntimeSystem& sys) { sys.ComponentAttached(c); });
	// Under an inactive object the component stays listed with awoken false, which is how
	// ActivationBatch recognises it later.
	if (IsBuilding() || !c.owner->ActiveInHierarchy()) return;
	c.awoken = true;
	c.Awake();
	// Awake may have destroyed or disabled this component, or enabled it through
	// SetComponentEnabled, so all of that is checked again.
	if (c.IsAlive() && c.IsActiveAndEnabled() && !c.enabledCalled) CallEnable(c);
}

void Runtime::CallEnable(Component& c) {
	// Set before OnEnable runs, so a component that disables itself inside the callback still gets
	// its OnDisable.
	c.enabledCalled = true;
	// Enabling, disabling and enabling again before the start queues the component once, not
	// twice.
	if (!c.started && !c.pendingStart) {
		c.pendingStart = true;
		pendingStart.push_back(&c);
	}
	c.OnEnable();
}

void Runtime::CallDisable(Component& c) {
	c.enabledCalled = false;
	c.OnDisable();
}

void Runtime::CollectActive(SceneObject& root, std::vector<SceneObject*>& out) {
	if (!root.IsAlive() || !root.activeSelf) return;
	out.push_back(&root);
	for (Transform* child : std::vector<Transform*>(root.transform->children))
		CollectActive(child->GetObject(), out);
}

void Runtime::ActivationBatch(SceneObject& root) {
	if (!root.ActiveInHierarchy()) return;
	std::vector<SceneObject*> objects;
	CollectActive(root, objects);
	// Pass 1: Awake of every component never awoken, even disabled ones.
	for (SceneObject* o : objects) {
		// Indexing and rereading size() keep the loop valid when an Awake adds components to this
		// object.
		for (size_t i = 0; i < o->components.size(); ++i) {
			Component* c = o->components[i].get();
			// An Awake that hides the object leaves the remaining components unawoken for a later
			// batch.
			if (!o->ActiveInHierarchy()) break;
			if (c->awoken || !c->IsAlive()) continue;
			c->awoken = true;
			c->Awake();
		}
	}
	// Pass 2: OnEnable of every enabled one; anything hidden meanwhile is skipped.
	for (SceneObject* o : objects) {
		for (size_t i = 0; i < o->components.size(); ++i) {
			Component* c = o->components[i].get();
			if (!c->awoken || c->enabledCalled || !c->IsActiveAndEnabled()) continue;
			CallEnable(*c);
		}
	}
}

void Runtime::DisableBelow(SceneObject& root) {
	if (!root.IsAlive()) return;
	for (size_t i = 0; i < root.components.size(); ++i) {
		Component* c = root.components[i].get();
		// Components that were already hidden have enabledCalled false, so walking the whole
		// subtree gives no second OnDisable.
		if (c->enabledCalled && !c->IsActiveAndEnabled()) CallDisable(*c);
	}
	// Iterates over a copy because an OnDisable may change the list of children.
	for (Transform* child : std::vector<Transform*>(root.transform->children))
		DisableBelow(child->GetObject());
}

void Runtime::RefreshActivation(SceneObject& root) {
	if (IsBuilding() || !root.IsAlive()) return;
	DisableBelow(root);
	if (root.ActiveInHierarchy()) ActivationBatch(root);
}

void Runtime::SetObjectActive(SceneObject& object, bool value) {
	if (object.activeSelf == value) return;
	object.activeSelf = value;
	SceneObject::HierarchyChanged();
	RefreshActivation(object);
}

void Runtime::SetComponentEnabled(Component& c, bool value) {
	if (c.enabled == value) return;
	c.enabled = value;
	// The new value is already stored, so a hidden component picks it up when its object is next
	// activated.
	if (IsBuilding() || !c.IsAlive() || !c.owner->ActiveInHierarchy()) return;
	if (value) {
		if (!c.awoken) {
			c.awoken = true;
			c.Awake();
		}
		if (c.IsActiveAndEnabled() && !c.enabledCalled) CallEnable(c);
	} else if (c.enabledCalled) {
		CallDisable(c);
	}
}

} // namespace Engine
