/*
 * Finds the page of the configured type, then indexes or searches it; results point into the
 * store's own data, so changes made through them reach the store.
 */
#include "game/framework/StoreSystem/ItemListData.h"

namespace TamrokGame::StoreSystem {

StorePageData* ItemListData::Page() const {
	if (!storeData) return nullptr;
	for (StorePageData& page : storeData->storePages)
		if (page.storeItemType == storeItemType) return &page;
	return nullptr;
}

StoreItemData* ItemListData::GetItem(int index) const {
	StorePageData* page = Page();
	// The sign is tested before the cast to size_t, which would turn -1 into a huge index.
	if (!page || index < 0 || index >= static_cast<int>(page->storeItems.size())) return nullptr;
	return &page->storeItems[static_cast<size_t>(index)];
}

StoreItemData* ItemListData::GetItem(std::string_view key) const {
	StorePageData* page = Page();
	if (!page) return nullptr;
	for (StoreItemData& item : page->storeItems)
		if (item.itemKey == key) return &item;
	return nullptr;
}

} // namespace TamrokGame::StoreSystem
