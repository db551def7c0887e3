#include "engine/core/Runtime.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "engine/util/Log.h"

namespace Engine {

// --- destruction -------------------------------------------------------------------------------

void Runtime::MarkComponentDestroyed(Component& c) {
	if (!c.alive) return;
	c.alive = false;
	registry.Retire(c);
	destroyQueue.push_back(&c);
	ForSystems([&](RuntimeSystem& sys) { sys.ObjectDestroyed(c); });
}

void Runtime::MarkDestroyed(SceneObject& object) {
	if (!object.alive) return;
	// Children first into the queue, so their OnDestroy runs before their parents'.
	for (Transform* child : object.transform->children)
		MarkDestroyed(child->GetObject());
	for (auto& c : object.components)
		MarkComponentDestroyed(*c);
	object.alive = false;
	registry.Retire(object);
	destroyQueue.push_back(&object);
	ForSystems([&](RuntimeSystem& sys) { sys.ObjectDestroyed(object); });
}

void Runtime::Destroy(SceneObject& object, float delay) {
	if (!object.alive) return;
	if (delay > 0) {
		delayedDestroys.push_back({AnyHandle(&object), scaledTime + delay});
		return;
	}
	Transform* parent = object.transform->parent;
	MarkDestroyed(object);
	// Out of the parent's children at once; the parent hears of it in the destroy phase.
	object.transform->DetachFromParent();
	object.transform->parent = nullptr;
	object.transform->WorldChanged();
	if (parent) destroyedParents.push_back(Handle<Transform>(parent));
}

void Runtime::Destroy(Component& component, float delay) {
	if (!component.alive) return;
	if (dynamic_cast<Transform*>(&component)) {
		Log::Error("Destroy: a Transform cannot be removed from " + component.GetObject().Name());
		return;
	}
	if (delay > 0) {
		delayedDestroys.push_back({AnyHandle(&component), scaledTime + delay});
		return;
	}
	MarkComponentDestroyed(component);
}

void Runtime::RunDestroys() {
	// Delayed destroys that fell due (cancelled when the target died first).
	for (auto it = delayedDestroys.begin(); it != delayedDestroys.end();) {
		Object* target = it->delayed.Get();
		if (!target) {
			it = delayedDestroys.erase(it);
		} else if (scaledTime + 1e-9 >= it->due) {
			it = delayedDestroys.erase(it);
			if (auto* o = dynamic_cast<SceneObject*>(target))
				Destroy(*o);
			else if (auto* c = dynamic_cast<Component*>(target))
				Destroy(*c);
		} else {
			++it;
		}
	}
	while (!destroyQueue.empty()) {
		std::vector<Object*> batch;
		batch.swap(destroyQueue);
		// OnDisable of everything that was enabled, then OnDestroy, in destroy order.
		for (Object* o : batch)
			if (auto* c = dynamic_cast<Component*>(o))
				if (c->enabledCalled) CallDisable(*c);
		for (Object* o : batch)
			if (auto* c = dynamic_cast<Component*>(o))
				if (c->awoken) c->OnDestroy();
		std::vector<Handle<Transform>> parents;
		parents.swap(destroyedParents);
		for (auto& p : parents)
			if (Transform* t = p.Get()) t->NotifyChildrenChanged();
		FreeDestroyed(batch);
	}
}

void Runtime::FreeDestroyed(const std::vector<Object*>& batch) {
	std::vector<Component*> deadComponents;
	std::vector<SceneObject*> deadObjects;
	for (Object* o : batch) {
		if (auto* c = dynamic_cast<Component*>(o))
			deadComponents.push_back(c);
		else if (auto* so = dynamic_cast<SceneObject*>(o))
			deadObjects.push_back(so);
	}
	auto isDead = [](const Component* c) { return !c->alive; };
	for (std::vector<Component*>* list : {&components, &updaters, &fixedUpdaters, &lateUpdaters})
		list->erase(std::remove_if(list->begin(), list->end(), isDead), list->end());
	pendingStart.erase(std::remove_if(pendingStart.begin(), pendingStart.end(), isDead), pendingStart.end());
	// Components removed alone leave their object; the rest go with their object.
	for (Component* c : deadComponents) {
		SceneObject* owner = c->owner;
		if (owner->alive) {
			auto& list = owner->components;
			auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
			registry.Release(*c);
			if (it != list.end()) list.erase(it);
		}
	}
	// One sweep per scene rather than a search per object, so tearing down a big scene stays linear.
	std::vector<Scene*> scenes;
	for (SceneObject* o : deadObjects) {
		for (auto& c : o->components)
			registry.Release(*c);
		registry.Release(*o);
		if (std::find(scenes.begin(), scenes.end(), o->scene) == scenes.end()) scenes.push_back(o->scene);
	}
	// Only this batch: objects destroyed by its OnDestroy calls wait for their own turn.
	std::unordered_set<const SceneObject*> batchSet(deadObjects.begin(), deadObjects.end());
	std::vector<std::unique_ptr<SceneObject>> doomed;
	for (Scene* scene : scenes) {
		std::erase_if(scene->roots, [&](const SceneObject* r) { return batchSet.count(r) > 0; });
		auto& owned = scene->owned;
		auto keep = std::stable_partition(owned.begin(), owned.end(),
		                                  [&](const auto& p) { return batchSet.count(p.get()) == 0; });
		std::move(keep, owned.end(), std::back_inserter(doomed));
		owned.erase(keep, owned.end());
	}
	for (auto& o : doomed)
		o->components.clear();
}

} // namespace Engine
