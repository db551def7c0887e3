#pragma once
// The guest facilities of "TrailerPark" that the unlock chain reveals: the toilet room (its queue
// "ToiletLine", two toilets with paper zones and cleaning zones, the "Toilet" camera zone, its
// banknote pile "ToiletPile"), the paper shelf "PaperShelf", and the laundry corner "LaundryCorner"
// (washer between its dirty-laundry input and clean-laundry output trays) with its "TrashBin".
// Build after the guests' side (it lists the toilet room on the site's TrailerPark) and before the
// chain, which finds these objects by name and hides them until bought.

#include "engine/core/Scene.h"

namespace Content {

void BuildTrailerParkFacilities(Engine::SceneBuildContext& ctx);

} // namespace Content
