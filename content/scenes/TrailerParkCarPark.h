#pragma once
// Level 1's car park, police and security office: the car park's road and its three spots with
// the gate, the car templates with their lock-pick zones, the car-park side of the dirt-spot
// spawner, two police officers with their view cones, and the security office with its cameras,
// camera screen and alarm button. Everything is built hidden where the chain reveals it
// ("CarPark_1".."CarPark_3", "Police_1", "Police_2", "SecurityOffice"); WireCarParkUnlocks makes
// the calls the car-park and security areas bind.

#include "engine/core/Scene.h"

namespace Content {
void BuildTrailerParkCarPark(Engine::SceneBuildContext& ctx);
// Call after the chain is built.
void WireCarParkUnlocks(Engine::SceneBuildContext& ctx);
} // namespace Content
