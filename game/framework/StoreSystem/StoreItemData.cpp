/*
 * Reads an item's authored fields and later lays the player's saved state over them, keyed by the
 * item's own key. An authored state or type outside its enum is reported and replaced, while a bad
 * saved state is ignored.
 */
#include "game/framework/StoreSystem/StoreItemData.h"

#include "engine/data/AssetReader.h"
#include "game/framework/SaveData/SaveData.h"

namespace TamrokGame::StoreSystem {

void StoreItemData::Read(Engine::AssetReader& reader) {
	reader.Required("itemKey", itemKey);
	reader.Field("itemPrice", itemPrice);
	reader.Field("itemAmount", itemAmount);
	reader.Field("itemState", itemState);
	reader.Field("itemType", itemType);
	reader.Field("itemSprite", itemSprite);
	reader.Field("neededAds", neededAds);
	if (itemPrice < 0) reader.Error("itemPrice", "is below 0");
	if (neededAds < 0) reader.Error("neededAds", "is below 0");
	// Checked as a number, because the enum can hold a value that names no state: 4 is reported
	// and becomes Locked.
	auto state = static_cast<int>(itemState);
	if (state < 0 || state > static_cast<int>(StoreItemState::Equipped)) {
		reader.Error("itemState", "is not a state (0 to 3)");
		itemState = StoreItemState::Locked;
	}
	auto type = static_cast<int>(itemType);
	if (type < 0 || type > static_cast<int>(StoreItemType::Pet)) {
		reader.Error("itemType", "is not a type (0 or 1)");
		itemType = StoreItemType::Skin;
	}
}

void StoreItemData::Load() {
	// A missing row must not pass for a saved 0, which would mean Locked.
	if (!SaveData::HasKey(StateKey())) return;
	int saved = SaveData::GetInt(StateKey());
	// A damaged row keeps the authored state rather than inventing one.
	if (saved < 0 || saved > static_cast<int>(StoreItemState::Equipped)) return;
	itemState = static_cast<StoreItemState>(saved);
}

void StoreItemData::Save() const {
	SaveData::SetInt(StateKey(), static_cast<int>(itemState));
}

void StoreItemData::SetState(StoreItemState state) {
	// Set first, because Save writes whatever the member holds.
	itemState = state;
	Save();
}

} // namespace TamrokGame::StoreSystem
