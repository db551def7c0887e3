#pragma once
// What puts an object on screen: a mesh (usually a primitive) drawn with a colour material at the
// object's transform. Materials belong to their renderer; `MaterialInstance()` is that renderer's own.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace Engine {

struct Material {
	Color color = Color::White();
	bool transparent = false;
};

class MeshFilter : public Component {
public:
	std::shared_ptr<Mesh> sharedMesh;
};

class MeshRenderer : public Component {
public:
	Material material;
	bool castShadows = true;
	Material& MaterialInstance() { return material; }
};

// A directional light for the scene; the first enabled one lights the frame.
class Light : public Component {
public:
	Color color = Color::White();
	float intensity = 1.0f;
};

// Adds a primitive mesh and a renderer of that colour to an object (the scenes' stand-in art).
MeshRenderer& AddPrimitive(SceneObject& object, PrimitiveType type, Color color);

} // namespace Engine
