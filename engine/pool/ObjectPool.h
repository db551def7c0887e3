#pragma once
// Reuses instances of one prefab instead of making and destroying them (notes, items, popups). Get
// hands out a free instance, or instantiates one, at a pose under a parent: Awake runs once per
// instance, OnEnable at every hand-out. Release hides the instance under the pool root for the next
// Get. Instances live in the pool root's scene and die with it (their OnDestroy runs); dead ones are
// pruned, so after a scene change the next Get simply makes a new instance.
//
// Without a root given, the pool makes its own root object in the active scene when first needed
// (and again once that one is gone). The pool holds only handles: it may outlive every instance.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace Engine {

class SceneObject;
class Transform;

class ObjectPool {
public:
	explicit ObjectPool(const Prefab& prefab, Transform* root = nullptr);
	ObjectPool(const ObjectPool&) = delete;
	ObjectPool& operator=(const ObjectPool&) = delete;
	ObjectPool(ObjectPool&&) = default;
	ObjectPool& operator=(ObjectPool&&) = default;

	// Active at `position` and `rotation` (world) under `parent`, or under the pool root when null.
	Handle<SceneObject> Get(Vec3 position, Quat rotation = Quat::Identity(), Transform* parent = nullptr);
	// Hides `object` under the pool root. A dead object, one this pool did not make, or one already
	// released is ignored with a warning. Safe from any callback, a tween's completion included.
	void Release(SceneObject& object);
	// Makes `count` more free instances ahead of time; their Awake waits for their first hand-out.
	void Prewarm(int count);

	bool Owns(const SceneObject& object) const; // made by this pool (free or handed out)
	int FreeCount();                            // free live instances
	int TotalCount();                           // live instances, free or handed out
	Transform* Root();                          // the pool root (made when needed)

private:
	void Prune();
	Handle<SceneObject> MakeFree();

	Prefab prefab;
	Prefab hiddenPrefab; // the same, built inactive (Prewarm)
	Handle<Transform> root;
	std::vector<Handle<SceneObject>> free; // last released first
	std::vector<Handle<SceneObject>> all;
};

} // namespace Engine
