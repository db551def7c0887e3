#pragma once
// The game's data assets: every asset type bound to its file, then content/assets loaded.

#include <string>
#include <vector>

namespace Engine {
class AssetSystem;
}

namespace Content {

// Where the shipped data files live (the source tree's content/assets).
std::string AssetsFolder();
// Binds every game asset type and loads the folder into the current runtime.
void LoadGameAssets(Engine::AssetSystem& assets, const std::string& folder = AssetsFolder());
// The cumulative experience thresholds of the levels ("experience_levels.json"); empty when unloaded.
std::vector<int> ExperienceThresholds();

}  // namespace Content
