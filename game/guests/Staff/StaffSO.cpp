/*
 * Fills a worker's record from its asset, asking for the name and timer as required and the rest
 * as plain fields, and registers the type.
 */
#include "game/guests/Staff/StaffSO.h"

#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"
#include "game/progression/Ads/RVTimerSO.h"

void StaffSO::Read(Engine::AssetReader& reader) {
	reader.Required("staffName", staffName);
	reader.Field("tag", tag);
	reader.Field("graph", graph);
	reader.Required("timer", timer);
	reader.Field("moneyCost", moneyCost);
	reader.Field("gemCost", gemCost);
}

void RegisterStaffAssets(Engine::AssetSystem& assets) {
	assets.Register<StaffSO>("staff");
}
