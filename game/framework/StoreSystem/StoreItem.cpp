/*
 * Checks the item's state before each purchase step, so a repeated or out-of-order call does
 * nothing. State changes go through StoreItemData::SetState, which saves them before any listener
 * is told.
 */
#include "game/framework/StoreSystem/StoreItem.h"

#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SettingsManager.h"

namespace TamrokGame::StoreSystem {

void StoreItem::Buy(bool isFree) {
	if (!data || data->itemState != StoreItemState::Unlocked) return;
	if (!isFree) {
		auto price = static_cast<float>(data->itemPrice);
		// Having exactly the price is enough: 50 money buys an item costing 50 and leaves 0.
		if (SaveData::Money() < price) return;
		SaveData::SetMoney(SaveData::Money() - price);
	}
	data->SetState(StoreItemState::Bought);
	if (AudioManager* audio = audioManager.Get()) audio->PlayAudio(audio->buySound);
}

void StoreItem::Equip() {
	if (!data || data->itemState != StoreItemState::Bought) return;
	// Saved at once with the key, so a relaunch never finds the key pointing at a bought item.
	data->SetState(StoreItemState::Equipped);
	// The key is saved before the event, so a listener that reads the equipped key finds this
	// item.
	SaveData::EquipItem(data->itemType, data->itemKey);
	onEquipped.Invoke(index);
}

void StoreItem::Unequip() {
	if (!data || data->itemState != StoreItemState::Equipped) return;
	data->SetState(StoreItemState::Bought);
	onUnequipped.Invoke();
}

void StoreItem::Preview() {
	if (!data || data->itemState == StoreItemState::Locked) return;
	onPreviewed.Invoke(index);
}

} // namespace TamrokGame::StoreSystem
