#pragma once
// Shows the one object that belongs to an item key and hides the others: the skin the player
// wears, the pet that follows it. An object may stand for several keys.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace TamrokGame::StoreSystem {

struct ItemDisplay {
	std::string key;
	Engine::Handle<Engine::SceneObject> item;
};

class ItemDisplayer : public Engine::Component {
public:
	std::vector<ItemDisplay> items;

	void OnItemEquipped(const std::string& key);
};

} // namespace TamrokGame::StoreSystem
