/*
 * Searches the scene trees depth first, parents before children, with the active scene's roots
 * ahead of the kept scene's. Nothing is cached, so each find costs a fresh walk.
 */
#include "engine/core/Runtime.h"

#include <functional>

namespace Engine {

// --- finds -------------------------------------------------------------------------------------

void Runtime::VisitObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
	std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
		if (!o.IsAlive()) return true;
		// Returning true skips this subtree but continues the walk, so active children of an
		// inactive object are not visited either.
		if (!includeInactive && !o.activeSelf) return true;
		if (!visit(o)) return false;
		for (Transform* c : std::vector<Transform*>(o.transform->children))
			if (!walk(c->GetObject())) return false;
		return true;
	};
	for (Scene* scene : {activeScene.get(), keptScene.get()})
		for (SceneObject* root : scene->RootObjects())
			if (!walk(*root)) return;
}

SceneObject* Runtime::FindObjectByName(std::string_view name) {
	SceneObject* found = nullptr;
	VisitObjects(false, [&](SceneObject& o) {
		if (o.Name() == name) found = &o;
		// False ends the whole walk, so the first match in walk order wins.
		return found == nullptr;
	});
	return found;
}

std::vector<SceneObject*> Runtime::FindObjectsWithTag(std::string_view tag) {
	std::vector<SceneObject*> out;
	VisitObjects(false, [&](SceneObject& o) {
		if (o.CompareTag(tag)) out.push_back(&o);
		return true;
	});
	return out;
}

} // namespace Engine
