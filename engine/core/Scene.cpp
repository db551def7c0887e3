/*
 * Keeps the ordered list of a scene's root objects and hands object creation during a build to the
 * current runtime.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

Scene::Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const {
	std::vector<SceneObject*> out;
	for (SceneObject* o : roots)
		if (o->IsAlive()) out.push_back(o);
	return out;
}

// An index outside the list appends: with three roots, 1 inserts before the second, while -1 or 3
// goes last.
void Scene::AddRoot(SceneObject& object, int index) {
	if (index < 0 || index >= static_cast<int>(roots.size()))
		roots.push_back(&object);
	else
		roots.insert(roots.begin() + index, &object);
}

void Scene::RemoveRoot(SceneObject& object) {
	roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
}

SceneObject& SceneBuildContext::CreateObject(std::string name, Transform* parent) const {
	return Runtime::Current().CreateObject(std::move(name), parent);
}

// The position is local, so under a parent it is an offset in that parent's space.
SceneObject& SceneBuildContext::CreateObject(std::string name, Vec3 position, Transform* parent) const {
	SceneObject& o = CreateObject(std::move(name), parent);
	o.GetTransform().SetLocalPosition(position);
	return o;
}

} // namespace Engine
