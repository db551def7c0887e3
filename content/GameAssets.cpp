#include "content/GameAssets.h"

#include "engine/data/AssetSystem.h"
#include "game/framework/SettingsManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/world/ResourceSystem/ResourceSO.h"

namespace Content {

std::string AssetsFolder() { return WAYSIDE_ASSETS_DIR; }

void LoadGameAssets(Engine::AssetSystem& assets, const std::string& folder) {
	TamrokGame::UpgradeSystem::RegisterUpgradeAssets(assets);
	RegisterSettingAssets(assets);
	RegisterWorldAssets(assets);
	RegisterProgressionAssets(assets);
	assets.LoadFolder(folder);
}

}  // namespace Content
