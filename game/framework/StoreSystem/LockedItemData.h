#pragma once
// The store's next locked item of a type: the first item of that type, in page and item order,
// still locked on a page of that type. The level-end progress panel fills up toward it.

#include "game/framework/StoreSystem/StoreData.h"

namespace TamrokGame::StoreSystem {

class LockedItemData {
public:
	StoreData* storeData = nullptr;

	StoreItemData* CurrentLockedItem(StoreItemType type) const; // null when none is left
	// Moves the current locked item of `type` to `state` and saves it; nothing when none is left.
	void UnlockItem(StoreItemType type, StoreItemState state) const;
};

} // namespace TamrokGame::StoreSystem
