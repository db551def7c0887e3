#pragma once
// Marks the BoxCollider on its object as ground agents walk on. Read once, when the scene is baked
// (after the builder, before Awake): moving or adding one later changes nothing until the next load.
// Only objects active in the hierarchy with this component enabled at bake time count, so a level can
// keep a disabled bridge out of the mesh. Without a BoxCollider on the same object it logs an error at
// bake and is skipped.

#include "engine/core/Component.h"
#include "engine/nav/NavArea.h"

namespace Engine::Nav {

class NavSurface : public Component {
public:
	// Making one makes sure the runtime's NavSystem exists, so the scene that places it is baked.
	NavSurface();

	int area = NavArea::Walkable; // inspector: 0..NavArea::MaxAreas-1; "Not Walkable" carves a hole
};

} // namespace Engine::Nav
