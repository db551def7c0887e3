#include "content/GameAssets.h"

#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "game/framework/Offer.h"
#include "game/framework/RConfig.h"
#include "game/framework/SettingsManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/guests/GuestAssets.h"
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/world/ResourceSystem/ResourceSO.h"

namespace Content {

namespace {
// The HUD's experience thresholds, kept as data so balancing needs no rebuild.
class ExperienceLevels : public Engine::Asset {
public:
	std::vector<int> levelExpList;
	void Read(Engine::AssetReader& reader) override { reader.Field("levelExpList", levelExpList); }
};
}  // namespace

std::vector<int> ExperienceThresholds() {
	auto* levels = Engine::Assets<ExperienceLevels>::Find("experience_levels");
	return levels ? levels->levelExpList : std::vector<int>{};
}

std::string AssetsFolder() { return WAYSIDE_ASSETS_DIR; }

void LoadGameAssets(Engine::AssetSystem& assets, const std::string& folder) {
	TamrokGame::UpgradeSystem::RegisterUpgradeAssets(assets);
	RegisterSettingAssets(assets);
	RegisterWorldAssets(assets);
	RegisterProgressionAssets(assets);
	RegisterGuestAssets(assets);
	assets.Register<ExperienceLevels>("experience_levels");
	assets.Register<RConfig>("rconfig");
	assets.Register<Offer>("offers");
	assets.LoadFolder(folder);
}

}  // namespace Content
