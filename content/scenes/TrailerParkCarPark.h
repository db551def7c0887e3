#pragma once
// Level 1's car park, police and security office: the car park's road and its three spots with
// the gate, the car templates with their lock-pick zones, the dirt-spot spawner's places and spot,
// two police officers with their view cones, the security office with its camera screen and
// alarm, and the vans on the road past the site. What the chain reveals is built under the names
// it reveals ("CarPark_1".."CarPark_3", "Police_1", "Police_2", "SecurityOffice"); the roads, the
// car park's manager, the cameras and the vans are there from the start. WireCarParkUnlocks makes
// the calls the two car-park areas bind.

#include "engine/core/Scene.h"

namespace Content {
void BuildTrailerParkCarPark(Engine::SceneBuildContext& ctx);
// Call after the chain is built.
void WireCarParkUnlocks(Engine::SceneBuildContext& ctx);
} // namespace Content
