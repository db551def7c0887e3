#pragma once
// The two points either side of an obstacle's edge found between two view rays (zero when that
// side was never sampled).

#include "engine/core/Math.h"

struct EdgeInfo {
	Engine::Vec3 pointA;
	Engine::Vec3 pointB;
};
