#pragma once
// Results and options of physics queries.

#include "engine/core/Math.h"

namespace Engine {

class Collider;

// Whether queries see trigger colliders.
enum class QueryTriggers { Ignore = 1, Collide = 2 };

struct RaycastHit {
	Vec3 point;                   // world
	Vec3 normal;                  // unit, the hit surface's outward normal
	float distance = 0;           // metres from the ray origin
	Collider* collider = nullptr; // valid during the current call only
};

} // namespace Engine
