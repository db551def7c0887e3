/*
 * Runs one page of slots: pairs them with the page's data by position, restores the saved equip
 * and turns slot events into page events. A slot reports an equip by index; OnEquip resolves that
 * to the item's key, unequips the rest of the page and passes the key on. Init numbers the slots
 * and subscribes to them, and OnDisable drops those subscriptions.
 */
#include "game/framework/StoreSystem/StorePage.h"

#include <algorithm>

#include "engine/util/Log.h"
#include "game/framework/SaveData/SaveData.h"

namespace TamrokGame::StoreSystem {

size_t StorePage::CommonCount() const {
	// Gives 0 before Load, so UnequipExcept then does nothing.
	return data ? std::min(storeItems.size(), data->storeItems.size()) : 0;
}

void StorePage::Load(StorePageData& page) {
	data = &page;
	Engine::Log::Info("Store Page Loaded: " + pageName);
	// The log line above still shows the view's own name; from here on the data's name is the one
	// Store::OpenPage matches.
	pageName = page.pageName;
	const std::string equipped = SaveData::GetEquippedItem(storeItemType);
	for (size_t i = 0; i < CommonCount(); ++i) {
		StoreItem* slot = storeItems[i].Get();
		if (!slot) continue;
		slot->Load(page.storeItems[i]);
		// Equip acts only from Bought, so a matching item already saved as Equipped stays as it is
		// and raises no event.
		if (page.storeItems[i].itemKey == equipped) slot->Equip();
	}
	loaded = true;
}

void StorePage::Init() {
	for (size_t i = 0; i < storeItems.size(); ++i) {
		StoreItem* slot = storeItems[i].Get();
		if (!slot) continue;
		slot->onEquipped.AddListener(Engine::HandleOf(*this), &StorePage::OnEquip);
		slot->onPreviewed.AddListener(Engine::HandleOf(*this), &StorePage::OnPreviewed);
		// The slot sends this number back with its events, so it must be its position in
		// storeItems.
		slot->Init(static_cast<int>(i));
	}
	AnnounceEquipped();
}

void StorePage::OnDisable() {
	for (const auto& h : storeItems)
		if (StoreItem* slot = h.Get()) {
			slot->onEquipped.RemoveListener(Engine::HandleOf(*this), &StorePage::OnEquip);
			slot->onPreviewed.RemoveListener(Engine::HandleOf(*this), &StorePage::OnPreviewed);
		}
}

void StorePage::Start() {
	if (loaded) AnnounceEquipped();
}

// The equipped key (possibly "None") goes out again, so views opened since hear what is worn.
void StorePage::AnnounceEquipped() {
	const std::string key = SaveData::GetEquippedItem(storeItemType);
	onEquippedKey.Invoke(key);
	onEquipped.Invoke(storeItemType, key);
}

void StorePage::Open() {
	if (Engine::SceneObject* p = parent.Get()) p->SetActive(true);
	onPageToggle.Invoke(true);
}

void StorePage::Close() {
	if (Engine::SceneObject* p = parent.Get()) p->SetActive(false);
	onPageToggle.Invoke(false);
}

void StorePage::UnequipExcept(const std::string& key) {
	for (size_t i = 0; i < CommonCount(); ++i) {
		StoreItem* slot = storeItems[i].Get();
		if (slot && slot->data && slot->data->itemKey != key) slot->Unequip();
	}
}

void StorePage::OnEquip(int index) {
	// A slot that never went through Init still has index -1, which stops here.
	if (index < 0 || static_cast<size_t>(index) >= storeItems.size()) return;
	StoreItem* slot = storeItems[static_cast<size_t>(index)].Get();
	if (!slot || !slot->data) return;
	const std::string key = slot->data->itemKey;
	// Done before the events, so listeners run when the page's other items are already back to
	// Bought.
	UnequipExcept(key);
	onEquippedKey.Invoke(key);
	onEquipped.Invoke(storeItemType, key);
}

void StorePage::OnPreviewed(int index) {
	if (index < 0 || static_cast<size_t>(index) >= storeItems.size()) return;
	StoreItem* slot = storeItems[static_cast<size_t>(index)].Get();
	if (slot && slot->data) onPreviewedKey.Invoke(slot->data->itemKey);
}

} // namespace TamrokGame::StoreSystem
