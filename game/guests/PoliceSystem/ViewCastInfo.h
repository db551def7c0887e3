#pragma once
// One view ray of an officer's cone: whether it met an obstacle, where it ended, how far it went
// and at which world yaw (degrees) it was cast.

#include "engine/core/Math.h"

struct ViewCastInfo {
	bool hit = false;
	Engine::Vec3 point;
	float dst = 0.0f;
	float angle = 0.0f;
};
