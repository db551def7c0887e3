#pragma once
// The items of the first store page of one type, by position or by key.

#include <string_view>

#include "game/framework/StoreSystem/StoreData.h"

namespace TamrokGame::StoreSystem {

class ItemListData {
public:
	StoreData* storeData = nullptr;
	StoreItemType storeItemType = StoreItemType::Skin;

	StoreItemData* GetItem(int index) const;            // null out of range
	StoreItemData* GetItem(std::string_view key) const; // null when no item has the key

private:
	StorePageData* Page() const;
};

} // namespace TamrokGame::StoreSystem
