#pragma once
// The merge tiers in order, as "merge_tiers.json" stores them: index = level, the last one is the
// top and merges no further. The scene that holds a board gives each tier its piece.

#include <functional>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "game/side/MergeSystem/Spawnable.h"

namespace Engine {
class AssetSystem;
}

namespace TamrokGame::SlotSystem {

class SlotSpawnSetting : public Engine::Asset {
public:
	std::vector<Spawnable> spawnableObjects;
	std::string gemTemplate; // kept with the tiers; no board makes gems

	void Read(Engine::AssetReader& reader) override;
	int TopLevel() const { return static_cast<int>(spawnableObjects.size()) - 1; }
	// Gives every tier the piece `make` builds from its record; whatever `make` sets, the piece's
	// Mergeable level is the tier's index.
	void MakePieces(const std::function<Engine::Prefab(const Spawnable& tier, int level)>& make);
};

void RegisterMergeAssets(Engine::AssetSystem& assets);

} // namespace TamrokGame::SlotSystem
