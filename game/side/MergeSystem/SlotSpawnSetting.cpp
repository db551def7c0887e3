/*
 * Holds the merge tiers in order and gives each its piece prefab. Read loads the list, and
 * MakePieces must run before a merge, because Slot::Merge takes its next piece from here.
 */
#include "game/side/MergeSystem/SlotSpawnSetting.h"

#include "engine/core/SceneObject.h"
#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"
#include "game/side/MergeSystem/Mergeable.h"

namespace TamrokGame::SlotSystem {

void SlotSpawnSetting::Read(Engine::AssetReader& reader) {
	reader.Required("spawnableObjects", spawnableObjects);
	reader.Field("gemTemplate", gemTemplate);
}

void SlotSpawnSetting::MakePieces(const std::function<Engine::Prefab(const Spawnable&, int)>& make) {
	for (size_t i = 0; i < spawnableObjects.size(); ++i) {
		const int level = static_cast<int>(i);
		Engine::Prefab piece = make(spawnableObjects[i], level);
		// The original build runs first, so the Mergeable exists when its level is stamped. Level
		// always equals list index, which is what lets a merge find its result at level + 1.
		spawnableObjects[i].piece = {piece.name,
		                             [build = std::move(piece.build), level](Engine::SceneObject& o) {
			                             if (build) build(o);
			                             if (auto* m = o.GetComponent<Mergeable>()) m->level = level;
		                             }};
	}
}

void RegisterMergeAssets(Engine::AssetSystem& assets) {
	assets.Register<SlotSpawnSetting>("merge_tiers");
}

} // namespace TamrokGame::SlotSystem
