#pragma once
// One page of the store: its name, the type it sells and its items in view order.

#include <string>
#include <vector>

#include "game/framework/StoreSystem/StoreItemData.h"

namespace TamrokGame::StoreSystem {

struct StorePageData {
	std::string pageName;
	StoreItemType storeItemType = StoreItemType::Skin;
	std::vector<StoreItemData> storeItems;

	void Read(Engine::AssetReader& reader);
};

} // namespace TamrokGame::StoreSystem
