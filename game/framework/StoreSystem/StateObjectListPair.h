#pragma once
// The scene objects a store slot shows while its item is in one state.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/framework/StoreSystem/StoreItemState.h"

namespace TamrokGame::StoreSystem {

struct StateObjectListPair {
	StoreItemState state = StoreItemState::Locked;
	std::vector<Engine::Handle<Engine::SceneObject>> objectList;
};

} // namespace TamrokGame::StoreSystem
