#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "engine/data/AssetSystem.h"
#include "tests/content/LevelSupport.h"
#include "tests/support/LogGuard.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine;

const std::string SourceAssets = std::string(WAYSIDE_SOURCE_DIR) + "/content/assets";

// The list of expected files is the folder the game ships, no more and no less, so a file added
// without its line (or a line whose file was dropped) fails here rather than going unnoticed.
TEST(GameAssetsTest, TheExpectedFilesAreTheShippedOnes) {
	std::vector<std::string> shipped;
	for (const auto& entry : fs::directory_iterator(SourceAssets))
		if (entry.path().extension() == ".json") shipped.push_back(entry.path().stem().string());
	std::vector<std::string> expected = Content::ShippedFiles();
	std::sort(shipped.begin(), shipped.end());
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(expected, shipped);

	TestRuntime rt;
	Content::LoadGameAssets(AssetSystem::Current(), SourceAssets);
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
}

// With every data file gone the game still starts, but each missing file is named.
TEST(GameAssetsTest, EveryMissingDataFileIsNamed) {
	LevelTest::TempDataDir dir;
	const std::string kept = "settings.json";
	fs::copy_file(SourceAssets + "/" + kept, dir.Path() + "/" + kept);
	TestRuntime rt;
	Content::LoadGameAssets(AssetSystem::Current(), dir.Path());
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), static_cast<int>(Content::ShippedFiles().size()) - 1);
	for (const std::string& stem : Content::ShippedFiles()) {
		const std::string file = (fs::path(dir.Path()) / (stem + ".json")).string();
		EXPECT_EQ(rt.Log().CountContaining("missing data file " + file), stem + ".json" == kept ? 0 : 1)
		    << stem;
	}
	ExpectLog(LogLevel::Error, "missing data file ");
}

TEST(GameAssetsTest, AMissingDataFolderIsNamed) {
	TestRuntime rt;
	Content::LoadGameAssets(AssetSystem::Current(), "/nonexistent/wayside-assets");
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 1);
	EXPECT_TRUE(rt.Log().Contains("cannot read the data folder /nonexistent/wayside-assets"));
	ExpectLog(LogLevel::Error, "cannot read the data folder /nonexistent/wayside-assets");
}

} // namespace
