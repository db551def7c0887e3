#pragma once
// A local axis by name, stored in scene data.

#include "engine/core/Math.h"

enum class Axes { x = 0, y = 1, z = 2 };

// The unit vector of the axis.
constexpr Engine::Vec3 AxisVector(Axes axis) {
	switch (axis) {
	case Axes::x:
		return Engine::Vec3::Right();
	case Axes::z:
		return Engine::Vec3::Forward();
	case Axes::y:
		break;
	}
	return Engine::Vec3::Up();
}
