#pragma once
// A picture of a model: the render system draws `model` (usually an inactive object kept off the
// stage) into an off-screen texture once, framed from `viewFrom` around its bounds, and a UI raw
// image on the same object shows that texture. Without a window nothing is drawn and Texture()
// stays 0.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace Engine {

class ModelPicture : public Component {
public:
	Handle<SceneObject> model;         // drawn with its children, hidden ones included
	int pixels = 256;                  // the texture's side, 16..1024
	Vec3 viewFrom{0.35f, 0.45f, 1.0f}; // in the model's own space: front, a little above and right
	Color background = Color::Clear();

	unsigned Texture() const { return texture; }
	bool Drawn() const { return texture != 0; }

	// For the render system.
	void SetTexture(unsigned value) { texture = value; }

private:
	unsigned texture = 0;
};

} // namespace Engine
