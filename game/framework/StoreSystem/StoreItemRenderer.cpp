/*
 * Draws one slot from its item's data and turns button presses into calls on that slot. Data()
 * follows the handle to the item on each call, so with no slot or no item, drawing and actions do
 * nothing. StoreItem enforces the purchase states and the price; this view adds the rewarded-video
 * condition and redraws afterwards.
 */
#include "game/framework/StoreSystem/StoreItemRenderer.h"

#include <unordered_set>

#include "game/framework/SaveData/SaveData.h"

namespace TamrokGame::StoreSystem {

namespace {
void Show(const Engine::Handle<Engine::Ui::Button>& button, bool shown) {
	if (auto* b = button.Get()) b->GetObject().SetActive(shown);
}
void Write(const Engine::Handle<Engine::Ui::Text>& text, const std::string& value) {
	if (auto* t = text.Get()) t->SetText(value);
}
} // namespace

void StoreItemRenderer::Start() {
	// Equipping another slot can unequip this one without any action on this view, so it has to
	// listen to redraw.
	if (StoreItem* slot = storeItem.Get())
		slot->onUnequipped.AddListener(Engine::HandleOf(*this), &StoreItemRenderer::Render);
	Render();
}

void StoreItemRenderer::OnDestroy() {
	if (StoreItem* slot = storeItem.Get())
		slot->onUnequipped.RemoveListener(Engine::HandleOf(*this), &StoreItemRenderer::Render);
}

StoreItemData* StoreItemRenderer::Data() const {
	StoreItem* slot = storeItem.Get();
	return slot ? slot->data : nullptr;
}

void StoreItemRenderer::Render() {
	StoreItemData* data = Data();
	if (!data) return;
	if (!data->itemSprite.empty())
		for (const auto& h : itemImages)
			if (auto* image = h.Get()) image->sprite = data->itemSprite;
	Write(itemName, data->itemKey);
	Write(itemPrice, std::to_string(data->itemPrice));
	Write(itemAmount, std::to_string(data->itemAmount));
	const StoreItemState state = data->itemState;
	// A locked item shows the buy button as well, though StoreItem::Buy refuses it; an equipped
	// item shows neither button.
	Show(buyButton, state == StoreItemState::Locked || state == StoreItemState::Unlocked);
	Show(equipButton, state == StoreItemState::Bought);
	ShowStateObjects(state);
	const int watched = SaveData::WatchedAdsFor(data->itemKey);
	// With 3 videos needed, the badge shows at 2 watched and hides at 3.
	if (auto* ad = adGraphics.Get())
		ad->SetActive(state == StoreItemState::Unlocked && data->neededAds > 0 && watched < data->neededAds);
	Write(adText, std::to_string(watched) + " / " + std::to_string(data->neededAds));
}

// An object listed under several states stays shown once any of its pairs matches.
void StoreItemRenderer::ShowStateObjects(StoreItemState state) {
	std::unordered_set<const Engine::SceneObject*> shown;
	for (const StateObjectListPair& pair : stateToObjectList)
		for (const auto& h : pair.objectList) {
			Engine::SceneObject* object = h.Get();
			// Take an object listed under Bought and then Equipped, while the state is Bought: the
			// first pair shows it, and without this skip the second would hide it again.
			if (!object || shown.contains(object)) continue;
			const bool match = pair.state == state;
			object->SetActive(match);
			if (match) shown.insert(object);
		}
}

void StoreItemRenderer::Buy() {
	StoreItemData* data = Data();
	if (!data) return;
	// Enough watched videos only let the press through; Buy(false) still takes the price.
	if (data->neededAds > 0 && SaveData::WatchedAdsFor(data->itemKey) < data->neededAds) return;
	storeItem->Buy(false);
	Render();
}

void StoreItemRenderer::Equip() {
	StoreItemData* data = Data();
	if (!data) return;
	if (data->itemState == StoreItemState::Locked || data->itemState == StoreItemState::Unlocked) {
		Buy();
		// The buy may have been refused for lack of videos or money or because the item is locked,
		// so the state is read again.
		if (data->itemState != StoreItemState::Bought) return;
	}
	storeItem->Equip();
	Render();
}

void StoreItemRenderer::Preview() {
	StoreItemData* data = Data();
	if (data && data->itemState != StoreItemState::Locked) storeItem->Preview();
}

void StoreItemRenderer::OnRewarded(bool success) {
	StoreItemData* data = Data();
	if (!data || !success) return;
	SaveData::IncrementWatchedAdsFor(data->itemKey, 1);
	// With 3 needed, the third video makes the free buy, which still requires the item to be
	// Unlocked.
	if (SaveData::WatchedAdsFor(data->itemKey) == data->neededAds) storeItem->Buy(true);
	Render();
}

void StoreItemRenderer::SetLockedImage(const std::string& sprite) {
	if (auto* image = lockedImage.Get()) image->sprite = sprite;
}

} // namespace TamrokGame::StoreSystem
