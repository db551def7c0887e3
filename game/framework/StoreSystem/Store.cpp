/*
 * Connects the store data, the page views and the event bus. Start gives each page view its data
 * and subscribes to its equips; OnEquipped then passes each equip on to the bus and takes off the
 * other items of that type, on other pages too.
 */
#include "game/framework/StoreSystem/Store.h"

#include <algorithm>

#include "engine/util/Log.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"

namespace TamrokGame::StoreSystem {

void Store::Start() {
	Engine::Log::Info("Store Loaded");
	if (!storeData) return;
	// Stops at the shorter list: with 3 views and 2 data pages, the third view stays unloaded.
	size_t common = std::min(storePages.size(), storeData->storePages.size());
	for (size_t i = 0; i < common; ++i) {
		StorePage* page = storePages[i].Get();
		if (!page) continue;
		page->Load(storeData->storePages[i]);
		// Subscribed after Load, so an equip raised while the page loads does not reach the store.
		page->onEquipped.AddListener(Engine::HandleOf(*this), &Store::OnEquipped);
	}
}

void Store::OpenPage(StorePage& page) {
	for (const auto& h : storePages)
		if (StorePage* other = h.Get(); other && other != &page) other->Close();
	page.Open();
}

void Store::OpenPage(std::string_view name) {
	for (const auto& h : storePages)
		if (StorePage* page = h.Get(); page && page->pageName == name) {
			OpenPage(*page);
			return;
		}
}

void Store::OnEquipped(StoreItemType type, const std::string& key) {
	EventSystem::EventManager::TriggerEvent(OnItemEquippedEvent, type, key);
	// "Nothing equipped yet" is no item: the authored outfit (the default clothes) stays on.
	if (key == SaveData::NoItem) return;
	for (const auto& h : storePages)
		if (StorePage* page = h.Get(); page && page->storeItemType == type) page->UnequipExcept(key);
}

} // namespace TamrokGame::StoreSystem
