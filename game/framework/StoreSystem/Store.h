#pragma once
// The store screen's root: at its first frame it loads every page from the store data (paired
// by position) and hears each page's equips; an equip goes out on the bus as "OnItemEquipped"
// with the type and key, and every page of that type unequips its other items ("None", the key
// before anything was ever equipped, unequips nothing).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/framework/StoreSystem/StoreData.h"
#include "game/framework/StoreSystem/StorePage.h"

namespace TamrokGame::StoreSystem {

class Store : public Singleton::SingletonBehaviour<Store> {
public:
	static constexpr std::string_view OnItemEquippedEvent = "OnItemEquipped";

	StoreData* storeData = nullptr;
	std::vector<Engine::Handle<StorePage>> storePages;

	void OpenPage(StorePage& page); // opens it and closes every other
	void OpenPage(std::string_view name);
	void OnEquipped(StoreItemType type, const std::string& key);

protected:
	void Start() override;
};

} // namespace TamrokGame::StoreSystem
