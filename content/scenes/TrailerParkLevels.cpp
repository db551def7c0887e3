/*
 * Places a level-up marker for each row of one table, then in a later pass connects it to the
 * activation and purchase events of the area in the same row.
 */
#include "content/scenes/TrailerParkLevels.h"

#include "content/scenes/common/LevelMarkers.h"
#include "content/scenes/common/Stations.h"
#include "engine/core/SceneObject.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"

namespace Content {

using namespace Engine;

namespace {
struct Marker {
	const char* name;
	const char* area;
	Vec3 at; // over what the area opens, 4 m behind its pay zone
};
// Both passes walk this table, so a marker is wired under the very name it was built with.
const Marker Markers[] = {
    {"LevelUp_2", "Area_Trailer_2", {11, 0, -4}}, {"LevelUp_3", "Area_Trailer_3", {18, 0, -4}},
    {"LevelUp_4", "Area_Cafeteria", {-4, 0, 8}},  {"LevelUp_5", "Area_CarPark", {18, 0, 16}},
    {"LevelUp_6", "Area_Security", {8, 0, 16}},
};
} // namespace

void BuildTrailerParkLevels(SceneBuildContext& ctx) {
	for (const Marker& m : Markers)
		BuildLevelUpMarker(ctx, m.name, m.at);
}

// A row whose area is absent, or has no PurchaseArea, is passed over and its marker stays unwired.
void WireTrailerParkLevels(SceneBuildContext& ctx) {
	for (const Marker& m : Markers)
		if (SceneObject* o = FindBuilt(ctx, m.area))
			if (auto* area = o->GetComponent<PurchaseArea>())
				WireLevelUpMarker(ctx, m.name, area->OnActivated, area->OnPurchaseCompleted);
}

} // namespace Content
