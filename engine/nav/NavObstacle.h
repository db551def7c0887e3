#pragma once
// Marks the BoxCollider on its object as a volume no agent may enter (walls, counters, parked cars).
// Baked like NavSurface: read once at scene load, active-in-hierarchy and enabled ones only, and one
// without a BoxCollider logs an error at bake and is skipped.

#include "engine/core/Component.h"

namespace Engine::Nav {

class NavObstacle : public Component {
public:
	// Making one makes sure the runtime's NavSystem exists, so the scene that places it is baked.
	NavObstacle();
};

} // namespace Engine::Nav
