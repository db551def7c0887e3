#pragma once
// One page of the store screen: its item slots paired by position with the page data's items.
// Loading hands each slot its item and re-equips the saved equipped item; equipping a slot
// unequips the page's other slots and announces the key. Opening shows the page's parent.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/framework/StoreSystem/StoreItem.h"
#include "game/framework/StoreSystem/StorePageData.h"

namespace TamrokGame::StoreSystem {

class StorePage : public Engine::Component {
public:
	std::string pageName;
	Engine::Handle<Engine::SceneObject> parent; // shown while the page is open
	std::vector<Engine::Handle<StoreItem>> storeItems;
	StoreItemType storeItemType = StoreItemType::Skin;
	Engine::Event<StoreItemType, const std::string&> onEquipped;
	Engine::Event<const std::string&> onEquippedKey;
	Engine::Event<const std::string&> onPreviewedKey;
	Engine::Event<bool> onPageToggle;
	StorePageData* data = nullptr;
	bool loaded = false;

	void Load(StorePageData& page);
	void Init();
	void Open();
	void Close();
	void UnequipExcept(const std::string& key);
	void OnEquip(int index);
	void OnPreviewed(int index);

protected:
	void OnEnable() override { Init(); }
	void OnDisable() override;
	void Start() override;

private:
	// The slots that have both a component and an item, with their position.
	size_t CommonCount() const;
	void AnnounceEquipped();
};

} // namespace TamrokGame::StoreSystem
