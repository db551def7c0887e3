#include "engine/render/MeshRenderer.h"

#include <map>

#include "engine/core/SceneObject.h"

namespace Engine {

MeshRenderer& AddPrimitive(SceneObject& object, PrimitiveType type, Color color) {
	// Primitives are shared: every box of the game draws from one mesh.
	static std::map<PrimitiveType, std::shared_ptr<Mesh>> cache;
	auto& mesh = cache[type];
	if (!mesh) mesh = Mesh::Primitive(type);
	auto* filter = object.GetComponent<MeshFilter>();
	if (!filter) filter = &object.AddComponent<MeshFilter>();
	filter->sharedMesh = mesh;
	auto* renderer = object.GetComponent<MeshRenderer>();
	if (!renderer) renderer = &object.AddComponent<MeshRenderer>();
	renderer->material.color = color;
	renderer->material.transparent = color.a < 1.0f;
	return *renderer;
}

} // namespace Engine
