/*
 * Registers the game's data-driven asset types, loads their files from a folder and locates that
 * folder on disk. LoadGameAssets makes all its registrations first, then hands the folder and the
 * list of expected names to the asset system, and finally adjusts one loaded resource. The folder
 * is a parameter, so a caller can use the search in AssetsFolder or pass a path of its own.
 * Experience thresholds are looked up among the loaded assets on each call, so they come back
 * empty if that asset is not there yet.
 */
#include "content/GameAssets.h"

#include <SDL.h>

#include <filesystem>

#include "content/scenes/TrailerParkBathAndFood.h"
#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "game/decor/CitySettings.h"
#include "game/framework/Ads/RemoteConfigDefaults.h"
#include "game/framework/Offer.h"
#include "game/framework/RConfig.h"
#include "game/framework/SettingsManager.h"
#include "game/framework/StoreSystem/StoreData.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/guests/GuestAssets.h"
#include "game/progression/Ads/RVTimerSO.h"
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/progression/TutorialSystem/Tutorial.h"
#include "game/progression/UpgradePrice.h"
#include "game/services/NotificationSystem/NotificationSettingsSO.h"
#include "game/side/MergeSystem/SlotSpawnSetting.h"
#include "game/side/WaveSystem/WaveLevelSO.h"
#include "game/world/ResourceSystem/ResourceSO.h"

namespace Content {

namespace {
// The HUD's experience thresholds, kept as data so balancing needs no rebuild.
class ExperienceLevels : public Engine::Asset {
public:
	// Read fills this from the data field of the same name, so a rename of that string has to be
	// made in the data as well.
	std::vector<int> levelExpList;
	void Read(Engine::AssetReader& reader) override { reader.Field("levelExpList", levelExpList); }
};
} // namespace

// Returns a copy the caller may change freely. A missing asset and an asset with an empty list
// look the same from outside.
std::vector<int> ExperienceThresholds() {
	auto* levels = Engine::Assets<ExperienceLevels>::Find("experience_levels");
	return levels ? levels->levelExpList : std::vector<int>{};
}

// The names passed to LoadFolder as the expected files. A new kind of data needs its name here as
// well as a registration in LoadGameAssets. The list is built on the first call and lives until
// the program ends, so the returned reference stays valid.
const std::vector<std::string>& ShippedFiles() {
	// Crime types and prisoner cards are bound for levels that do not ship yet, so their files are
	// not expected.
	static const std::vector<std::string> files = {"experience_levels",
	                                               "item_kinds",
	                                               "mini_tasks",
	                                               "offers",
	                                               "rconfig",
	                                               "recipes",
	                                               "settings",
	                                               "store",
	                                               "tutorial_steps",
	                                               "upgrade_capacities",
	                                               "upgrade_prices",
	                                               "upgrade_requirements",
	                                               "upgrades",
	                                               "waves",
	                                               "merge_tiers",
	                                               "city",
	                                               "notifications",
	                                               "rv_timers",
	                                               "staff",
	                                               "remote_config_defaults"};
	return files;
}

// Beside the executable first: the build tree (CMake copies the data there) or an unpacked tree;
// then the install prefix's share folder, so an installed bin/wayside runs from anywhere.
std::string AssetsFolder() {
	namespace fs = std::filesystem;
	// SDL hands over a string that the caller must free, or null when it cannot tell the path; the
	// working directory then stands in. fs::path makes its own copy, so freeing base afterwards is
	// fine, and SDL_free accepts null.
	char* base = SDL_GetBasePath();
	const fs::path exeDir = base ? fs::path(base) : fs::current_path();
	SDL_free(base);
	// Order matters, as the first existing directory wins. For an executable in /usr/bin the
	// second entry is /usr/bin/../share/wayside/assets, which lexically_normal shortens to
	// /usr/share/wayside/assets.
	const fs::path candidates[] = {exeDir / "assets", exeDir / ".." / "share" / "wayside" / "assets"};
	// Passing an error code makes a candidate that cannot be examined count as no match instead of
	// throwing and ending the search.
	std::error_code error;
	for (const fs::path& candidate : candidates)
		if (fs::is_directory(candidate, error)) return candidate.lexically_normal().string();
	// Reached when neither candidate is a directory, so a returned path is no proof that the
	// folder exists.
	return candidates[1].lexically_normal().string(); // named by the load's error line
}

void LoadGameAssets(Engine::AssetSystem& assets, const std::string& folder) {
	TamrokGame::UpgradeSystem::RegisterUpgradeAssets(assets);
	RegisterSettingAssets(assets);
	TamrokGame::StoreSystem::RegisterStoreAssets(assets);
	RegisterWorldAssets(assets);
	RegisterProgressionAssets(assets);
	RegisterTutorialAssets(assets);
	RegisterUpgradePriceAssets(assets);
	RegisterGuestAssets(assets);
	RegisterAdAssets(assets);
	RegisterWaveAssets(assets);
	TamrokGame::SlotSystem::RegisterMergeAssets(assets);
	// The types registered directly here use names that also appear in ShippedFiles; keep the two
	// spellings the same.
	assets.Register<ExperienceLevels>("experience_levels");
	assets.Register<RConfig>("rconfig");
	assets.Register<Offer>("offers");
	TamrokGame::NotificationSystem::RegisterNotificationAssets(assets);
	Game::Configs::Gameplay::RegisterCityAssets(assets);
	assets.Register<RemoteConfigDefaults>("remote_config_defaults");
	// Must stay after the registrations and before the tray lookup, which searches the loaded
	// assets. Without a meal_tray asset the dressing step is skipped.
	assets.LoadFolder(folder, ShippedFiles());
	// The kitchen's trays carry a dish, drawn for each tray.
	if (auto* meal = Engine::Assets<ResourceSO>::Find("meal_tray")) DressMealTray(*meal);
}

} // namespace Content
