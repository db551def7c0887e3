#pragma once
// Highlights the mesh on its object with a coloured rim: while enabled, the renderer draws the
// mesh again, `width` larger, showing only its back faces, so the rim shows around the silhouette.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class OutlineEffect : public Component {
public:
	Color color{1.0f, 0.85f, 0.2f, 1.0f};
	float width = 0.12f; // share of the mesh's size added for the rim, >= 0
};

} // namespace Engine
