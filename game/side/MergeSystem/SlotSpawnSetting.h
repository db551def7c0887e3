#pragma once
// The merge tiers in order: index = level, the last one is the top and merges no further.

#include <vector>

#include "game/side/MergeSystem/Spawnable.h"

namespace TamrokGame::SlotSystem {

struct SlotSpawnSetting {
	std::vector<Spawnable> spawnableObjects;

	int TopLevel() const { return static_cast<int>(spawnableObjects.size()) - 1; }
};

} // namespace TamrokGame::SlotSystem
