#pragma once
// The game's data assets: every asset type bound to its file, then the data folder loaded.

#include <string>
#include <vector>

namespace Engine {
class AssetSystem;
}

namespace Content {

// Where the running executable's data files live: "assets" beside it (the build tree, where the
// build copies content/assets), else "../share/wayside/assets" from it (an installed tree). Never
// the source tree, so a build can be moved or installed; tests name the source folder themselves.
std::string AssetsFolder();
// The stems of the data files the game ships in that folder; each missing one is named in an error.
const std::vector<std::string>& ShippedFiles();
// Binds every game asset type and loads the folder into the current runtime.
void LoadGameAssets(Engine::AssetSystem& assets, const std::string& folder);
// The cumulative experience thresholds of the levels ("experience_levels.json"); empty when unloaded.
std::vector<int> ExperienceThresholds();

} // namespace Content
