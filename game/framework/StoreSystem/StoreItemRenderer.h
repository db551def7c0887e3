#pragma once
// The view of one store slot: picture, name, price, amount, the buy or equip button, the objects
// of each state and the rewarded-video badge ("1 / 3"). Its buttons buy (after the needed
// videos), equip (buying first when the item is not yet bought) and preview. It redraws at its
// first frame, after each of its own actions and when its slot is unequipped (heard from its
// first frame to its end).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/StoreSystem/StateObjectListPair.h"
#include "game/framework/StoreSystem/StoreItem.h"

namespace TamrokGame::StoreSystem {

class StoreItemRenderer : public Engine::Component {
public:
	Engine::Handle<StoreItem> storeItem;
	std::vector<Engine::Handle<Engine::Ui::Image>> itemImages; // take the item's sprite when it has one
	Engine::Handle<Engine::Ui::Text> itemName;
	Engine::Handle<Engine::Ui::Text> itemPrice;
	Engine::Handle<Engine::Ui::Text> itemAmount;
	Engine::Handle<Engine::Ui::Button> buyButton;
	Engine::Handle<Engine::Ui::Button> equipButton;
	Engine::Handle<::AudioManager> audioManager;
	Engine::Handle<Engine::Ui::Image> lockedImage;
	Engine::Handle<Engine::SceneObject> adGraphics;
	Engine::Handle<Engine::Ui::Text> adText;
	std::vector<StateObjectListPair> stateToObjectList;

	void Render();
	void Buy();
	void Equip();
	void Preview();
	// The result of a rewarded video watched for this item.
	void OnRewarded(bool success);
	void SetLockedImage(const std::string& sprite);

protected:
	void Start() override;
	void OnDestroy() override;

private:
	StoreItemData* Data() const;
	void ShowStateObjects(StoreItemState state);
};

} // namespace TamrokGame::StoreSystem
