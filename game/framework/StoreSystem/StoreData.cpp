/*
 * Reads the store's pages from its asset and, once loaded, lets each item replace its authored
 * state with a saved one.
 */
#include "game/framework/StoreSystem/StoreData.h"

#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"

namespace TamrokGame::StoreSystem {

void StoreData::Read(Engine::AssetReader& reader) {
	reader.Field("storePages", storePages);
}

void StoreData::OnAssetLoad() {
	// Both loops go by reference; a copy would take the saved state and then be lost.
	for (StorePageData& page : storePages)
		for (StoreItemData& item : page.storeItems)
			item.Load();
}

StoreData* StoreData::Main() {
	std::vector<StoreData*> all = Engine::Assets<StoreData>::All();
	return all.empty() ? nullptr : all.front();
}

void RegisterStoreAssets(Engine::AssetSystem& assets) {
	assets.Register<StoreData>("store");
}

} // namespace TamrokGame::StoreSystem
