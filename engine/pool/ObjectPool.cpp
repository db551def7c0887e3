/*
 * Reuses instances of one prefab instead of building and destroying them. Get hands out a waiting
 * instance or builds one, Release hides it and takes it back, and Prewarm builds hidden ones ahead
 * of need. `all` lists what the pool made and `free` the part of it waiting. Instances may be
 * destroyed elsewhere, so Get, Prewarm and the counts first prune dead handles.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/util/Log.h"

namespace Engine {

ObjectPool::ObjectPool(const Prefab& prefab, Transform* givenRoot) : prefab(prefab) {
	hiddenPrefab.name = prefab.name;
	// Inactive before its activation batch, so the instance is not woken until it is handed out.
	hiddenPrefab.build = [build = prefab.build](SceneObject& o) {
		if (build) build(o);
		o.SetActive(false);
	};
	if (givenRoot) root = HandleOf(*givenRoot);
}

Transform* ObjectPool::Root() {
	// The root is held by handle, so one that was never given or has since been destroyed is
	// replaced here on demand.
	if (Transform* r = root.Get()) return r;
	SceneObject& made = CreateObject(prefab.name + " Pool");
	root = HandleOf(made.GetTransform());
	return &made.GetTransform();
}

void ObjectPool::Prune() {
	auto dead = [](const Handle<SceneObject>& h) { return !h.IsAlive(); };
	free.erase(std::remove_if(free.begin(), free.end(), dead), free.end());
	all.erase(std::remove_if(all.begin(), all.end(), dead), all.end());
}

Handle<SceneObject> ObjectPool::Get(Vec3 position, Quat rotation, Transform* parent) {
	Prune();
	Transform* under = parent ? parent : Root();
	if (free.empty()) {
		Handle<SceneObject> made = Instantiate(prefab, position, rotation, under);
		if (made) all.push_back(made);
		return made;
	}
	// The last one released goes out first; Prune has already dropped dead handles, so this one
	// can be dereferenced.
	Handle<SceneObject> h = free.back();
	free.pop_back();
	SceneObject& o = *h;
	Transform& t = o.GetTransform();
	t.SetParent(under, false);
	t.SetPositionAndRotation(position, rotation);
	// Activated last, so whatever wakes with the object finds its new parent and position in
	// place.
	o.SetActive(true);
	return h;
}

void ObjectPool::Release(SceneObject& object) {
	if (!object.IsAlive()) {
		Log::Warning("ObjectPool: ignored the release of a destroyed object");
		return;
	}
	const Handle<SceneObject> h = object.GetHandle();
	if (std::find(all.begin(), all.end(), h) == all.end()) {
		Log::Warning("ObjectPool: ignored the release of " + object.Name() +
		             ", which this pool did not make");
		return;
	}
	// A handle listed twice in `free` would let two Get calls hand out the same object.
	if (std::find(free.begin(), free.end(), h) != free.end()) {
		Log::Warning("ObjectPool: ignored a second release of " + object.Name());
		return;
	}
	object.SetActive(false);
	object.GetTransform().SetParent(Root(), false);
	free.push_back(h);
}

void ObjectPool::Prewarm(int count) {
	Prune();
	for (int i = 0; i < count; ++i) {
		Handle<SceneObject> made = Instantiate(hiddenPrefab, Root());
		// A failed instantiation ends the prewarming early and keeps those already made.
		if (!made) return;
		all.push_back(made);
		free.push_back(made);
	}
}

bool ObjectPool::Owns(const SceneObject& object) const {
	return object.IsAlive() && std::find(all.begin(), all.end(), object.GetHandle()) != all.end();
}

int ObjectPool::FreeCount() {
	Prune();
	return static_cast<int>(free.size());
}

int ObjectPool::TotalCount() {
	Prune();
	return static_cast<int>(all.size());
}

} // namespace Engine
