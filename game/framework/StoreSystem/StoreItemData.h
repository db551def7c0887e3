#pragma once
// One item the store sells: its key (also the name on its view), price, amount, picture, the
// rewarded videos that unlock it, its type and its state. The authored state holds until a saved
// one exists under "ItemState_" + key; every state change is saved at once.

#include <string>
#include <string_view>

#include "game/framework/StoreSystem/StoreItemState.h"
#include "game/framework/StoreSystem/StoreItemType.h"

namespace Engine {
class AssetReader;
}

namespace TamrokGame::StoreSystem {

struct StoreItemData {
	static constexpr std::string_view StatePrefix = "ItemState_";

	std::string itemKey;
	int itemPrice = 0;
	int itemAmount = 1;
	StoreItemState itemState = StoreItemState::Locked;
	StoreItemType itemType = StoreItemType::Skin;
	std::string itemSprite; // a sprite atlas name; the store draws the item's model over it
	int neededAds = 0;      // rewarded videos that unlock the purchase; 0: none

	void Read(Engine::AssetReader& reader);
	// Takes the saved state when one exists.
	void Load();
	void Save() const;
	// Changes the state and saves it.
	void SetState(StoreItemState state);
	std::string StateKey() const { return std::string(StatePrefix) + itemKey; }
};

} // namespace TamrokGame::StoreSystem
