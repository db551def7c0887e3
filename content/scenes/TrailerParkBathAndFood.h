#pragma once
// Level 1's bathhouse and food truck: the content Area_Bathhouse and Area_Cafeteria reveal, built
// hidden before the chain (which finds them by name), and the unlock calls that open their needs.
#include "engine/core/Scene.h"

class ResourceSO;

namespace Content {
// "Bathhouse" (two baths, the bath queue and its processor), "TowelShelf" and "BathPile".
void BuildTrailerParkBathhouse(Engine::SceneBuildContext& ctx);
// "FoodTruck" (counter, four chairs, camera zone), "FoodLine", "Kitchen" (crate, chef machine and
// its trays) and "FoodPile"; the site's TrailerPark is pointed at the truck and its queue.
void BuildTrailerParkFoodTruck(Engine::SceneBuildContext& ctx);
// The meal tray's template: the plain tray with three dishes on it, one of them drawn for each tray
// the kitchen makes.
void DressMealTray(ResourceSO& kind);
// After the chain: the bath and food needs become available when their areas are bought.
void WireBathAndFoodUnlocks(Engine::SceneBuildContext& ctx);
} // namespace Content
