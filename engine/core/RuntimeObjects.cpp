/*
 * Creates objects, bare or from prefabs, and moves them to the scene that survives loads. A scene
 * owns its objects through the unique_ptrs in its owned list, while parents, children and roots
 * are plain pointers. An object is assembled with activation suspended and then woken in one
 * batch, unless an enclosing build is still running and will do that itself.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <functional>

#include "engine/util/Assert.h"

namespace Engine {

// --- objects -----------------------------------------------------------------------------------

void Runtime::RegisterObject(Object& object) {
	registry.Register(object);
}

SceneObject& Runtime::CreateObject(std::string name, Transform* parent) {
	// A child joins its parent's scene. A root goes to targetScene, which is the staging scene
	// during a background build.
	Scene& scene = parent ? parent->GetObject().GetScene() : *targetScene;
	auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene));
	SceneObject& object = *owned;
	object.fromSceneBuild = IsBuildingScene();
	scene.owned.push_back(std::move(owned));
	++suspendActivation; // the Transform alone must not run a batch
	object.AddComponent<Transform>();
	--suspendActivation;
	if (parent) {
		object.transform->parent = parent;
		object.transform->WorldChanged();
		parent->children.push_back(object.transform);
	} else {
		scene.AddRoot(object);
	}
	// Waits until the object is linked in, so Awake can already see its parent.
	if (!IsBuilding() && object.ActiveInHierarchy()) ActivationBatch(object);
	if (parent && !IsBuilding()) parent->NotifyChildrenChanged();
	return object;
}

Handle<SceneObject> Runtime::InstantiateAt(const Prefab& prefab,
                                           const std::optional<std::pair<Vec3, Quat>>& pose,
                                           Transform* parent) {
	CHECK_OR_RETURN_VALUE(prefab.IsValid(), {}, "Instantiate: prefab " + prefab.name + " has no builder");
	// Objects the builder creates skip their own batches, so no Awake runs on a half-built prefab.
	++suspendActivation;
	SceneObject& root = CreateObject(prefab.name + "(Clone)", parent);
	prefab.build(root);
	// Applied after the builder, so it overrides the root's built pose, and before the batch, so
	// Awake sees the final one.
	if (pose) root.GetTransform().SetPositionAndRotation(pose->first, pose->second);
	--suspendActivation;
	if (!IsBuilding() && root.ActiveInHierarchy()) ActivationBatch(root);
	if (parent && !IsBuilding()) parent->NotifyChildrenChanged();
	return root.GetHandle();
}

Handle<SceneObject> Runtime::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
                                         Transform* parent) {
	return InstantiateAt(prefab, std::pair{position, rotation}, parent);
}

Handle<SceneObject> Runtime::Instantiate(const Prefab& prefab, Transform* parent) {
	return InstantiateAt(prefab, std::nullopt, parent);
}

void Runtime::KeepAcrossLoads(SceneObject& object) {
	if (object.transform->parent) {
		Log::Warning("KeepAcrossLoads only works for root objects: " + object.Name());
		return;
	}
	if (object.scene == keptScene.get()) return;
	Scene& from = *object.scene;
	from.RemoveRoot(object);
	keptScene->AddRoot(object);
	MoveToScene(object, *keptScene);
}

// Moves ownership and the scene pointer of a whole subtree; the root lists are left to the caller.
// Both must change together, because FreeDestroyed looks for an object in the owned list of the
// scene it points to.
void Runtime::MoveToScene(SceneObject& root, Scene& scene) {
	Scene& from = *root.scene;
	if (&from == &scene) return;
	std::vector<SceneObject*> subtree;
	std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
		subtree.push_back(&o);
		for (Transform* c : o.transform->children)
			collect(c->GetObject());
	};
	collect(root);
	for (SceneObject* o : subtree) {
		// A linear search per object: moving 100 objects out of a scene of 10,000 can take about a
		// million comparisons.
		auto it =
		    std::find_if(from.owned.begin(), from.owned.end(), [o](const auto& p) { return p.get() == o; });
		if (it != from.owned.end()) {
			scene.owned.push_back(std::move(*it));
			// The pointer was moved out above, so erasing the slot frees nothing.
			from.owned.erase(it);
		}
		o->scene = &scene;
	}
}

} // namespace Engine
