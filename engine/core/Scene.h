#pragma once
// A loaded scene: the owner of its objects and the order of its root objects. The runtime holds the
// active scene and the "DontDestroyOnLoad" scene of objects kept across loads.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace Engine {

class Scene {
public:
	Scene(std::string name, int buildIndex);
	~Scene();
	Scene(const Scene&) = delete;
	Scene& operator=(const Scene&) = delete;

	const std::string& Name() const { return name; }
	int BuildIndex() const { return buildIndex; } // -1 for scenes outside the build list
	bool IsLoaded() const { return loaded; }
	std::vector<SceneObject*> RootObjects() const; // live roots in sibling order

	// Settings a scene builder may set for the whole scene.
	Color ambientColor{0.45f, 0.45f, 0.5f, 1.0f};
	Color clearColor{0.53f, 0.74f, 0.9f, 1.0f};

private:
	friend class Runtime;
	friend class SceneObject;
	friend class Transform;
	void AddRoot(SceneObject& object, int index = -1);
	void RemoveRoot(SceneObject& object);

	std::string name;
	int buildIndex = -1;
	bool loaded = false;
	std::vector<std::unique_ptr<SceneObject>> owned; // creation order
	std::vector<SceneObject*> roots;
};

// What a scene builder receives: the scene under construction. Building runs no callback; the
// activation batch follows once the builder, the navigation bake and the saved records are done.
class SceneBuildContext {
public:
	explicit SceneBuildContext(Scene& scene) : scene(scene) {}
	Scene& GetScene() const { return scene; }
	SceneObject& CreateObject(std::string name, Transform* parent = nullptr) const;
	SceneObject& CreateObject(std::string name, Vec3 position, Transform* parent = nullptr) const;
	void SetSaveId(SceneObject& object, std::string id) const { object.SetSaveId(std::move(id)); }

private:
	Scene& scene;
};

using SceneBuilder = std::function<void(SceneBuildContext&)>;

struct SceneEntry {
	std::string name;
	SceneBuilder build;
};

// A named template for objects made at run time (notes, items, guests): a builder that fills a fresh
// root object. Instantiate names the copy "<name>(Clone)".
struct Prefab {
	std::string name;
	std::function<void(SceneObject& root)> build;
	bool IsValid() const { return static_cast<bool>(build); }
};

} // namespace Engine
