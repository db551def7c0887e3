#pragma once
// The store's contents ("store.json"): its pages in order, each with its items, and the page
// views' settings. Items are read once and then live at fixed places for the run, so views and
// the progress panel hold them by pointer; each takes its saved state when the data loads. Every
// state change is saved as it happens (the preference store is closed by the time data unloads).

#include <vector>

#include "engine/data/Asset.h"
#include "game/framework/StoreSystem/StorePageData.h"
#include "game/framework/StoreSystem/StoreRenderSettings.h"

namespace Engine {
class AssetSystem;
}

namespace TamrokGame::StoreSystem {

class StoreData : public Engine::Asset {
public:
	std::vector<StorePageData> storePages;
	StoreRenderSettings renderSettings;

	void Read(Engine::AssetReader& reader) override;
	void OnAssetLoad() override;

	// The first store of the data folder, or null.
	static StoreData* Main();
};

void RegisterStoreAssets(Engine::AssetSystem& assets);

} // namespace TamrokGame::StoreSystem
