#pragma once
// The runtime's random generator: seeded from the clock in play, fixed in tests and headless runs,
// so a day replays exactly. Range(int) excludes the top (min >= max returns min); Range(float)
// includes both ends.

#include "engine/core/Math.h"

namespace Engine::Random {
void InitState(uint32_t seed);
int Range(int min, int maxExclusive);
float Range(float min, float maxInclusive);
float Value(); // [0, 1]
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();
} // namespace Engine::Random
