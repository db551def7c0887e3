#pragma once
// One item slot of a store page. It moves its item through the purchase states: a buy takes an
// unlocked item to bought (paying its price unless free), an equip takes a bought item to
// equipped and saves the equipped key, an unequip takes an equipped item back to bought.
// Each step acts only from the state it starts in.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/StoreSystem/StoreItemData.h"

class AudioManager;

namespace TamrokGame::StoreSystem {

class StoreItem : public Engine::Component {
public:
	int index = -1;
	StoreItemData* data = nullptr;
	Engine::Event<int> onEquipped;  // the slot's index
	Engine::Event<int> onPreviewed; // the slot's index
	Engine::Event<> onUnequipped;
	Engine::Handle<::AudioManager> audioManager; // plays the buy sound; none: silent

	// From Unlocked only; unless free, only with money for the price, which is taken.
	void Buy(bool isFree);
	void Equip();   // from Bought only: saves the key and raises onEquipped
	void Unequip(); // from Equipped only: back to Bought, raises onUnequipped
	void Preview(); // anything but Locked raises onPreviewed
	void Load(StoreItemData& item) { data = &item; }
	void Init(int slot) { index = slot; }

	StoreItemState State() const { return data ? data->itemState : StoreItemState::Locked; }
};

} // namespace TamrokGame::StoreSystem
