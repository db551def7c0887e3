/*
 * Reads a reward's duration settings from data and registers their asset type.
 */
#include "game/progression/Ads/RVTimerSO.h"

#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"

void RVTimerSO::Read(Engine::AssetReader& reader) {
	reader.Field("isInfinite", isInfinite);
	reader.Field("time", time);
	reader.Field("icon", icon);
	// Reported and then set to 0, so users of the asset can rely on a time that is not negative.
	if (time < 0.0f) {
		reader.Error("time", "is below 0");
		time = 0.0f;
	}
}

void RegisterAdAssets(Engine::AssetSystem& assets) {
	assets.Register<RVTimerSO>("rv_timers");
}
