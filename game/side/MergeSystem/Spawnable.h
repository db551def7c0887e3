#pragma once
// One tier of the merge board: the piece made when two of the tier below meet.

#include "engine/core/Scene.h"

namespace TamrokGame::SlotSystem {

struct Spawnable {
	Engine::Prefab piece; // its Mergeable level is the tier's index
	float price = 0.0f;   // kept with the tier; the board itself charges nothing per tier
};

} // namespace TamrokGame::SlotSystem
