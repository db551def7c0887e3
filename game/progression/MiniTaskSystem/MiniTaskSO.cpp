/*
 * Loads task assets; taskName is read as required because the chain matches gameplay steps to a
 * task by that text.
 */
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"

#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"

void MiniTaskSO::Read(Engine::AssetReader& r) {
	r.Required("taskName", taskName);
	r.Field("description", description);
	r.Field("icon", icon);
	r.Field("count", count);
	r.Field("reward", reward);
}

void RegisterProgressionAssets(Engine::AssetSystem& assets) {
	assets.Register<MiniTaskSO>("mini_tasks");
}
