/*
 * Searches afresh on every call, so once an item leaves Locked the next call moves on to a later
 * one.
 */
#include "game/framework/StoreSystem/LockedItemData.h"

namespace TamrokGame::StoreSystem {

StoreItemData* LockedItemData::CurrentLockedItem(StoreItemType type) const {
	if (!storeData) return nullptr;
	for (StorePageData& page : storeData->storePages) {
		if (page.storeItemType != type) continue;
		// The item's own type is tested too, as nothing here makes it match its page's type.
		for (StoreItemData& item : page.storeItems)
			if (item.itemType == type && item.itemState == StoreItemState::Locked) return &item;
	}
	return nullptr;
}

void LockedItemData::UnlockItem(StoreItemType type, StoreItemState state) const {
	if (StoreItemData* item = CurrentLockedItem(type)) item->SetState(state);
}

} // namespace TamrokGame::StoreSystem
