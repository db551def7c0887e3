/*
 * Checks how level numbers turn into scene indices and how moving between levels changes the saved
 * level. Each test sets up a runtime with a list of named scenes, whose order gives the build
 * indices, and then drives the level manager or the selector scene. Scene changes are checked
 * after a frame has run. The saved level and the loaded scene are compared separately, because the
 * number goes on counting while the scenes wrap around.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/LevelSystem/LevelManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;
using TamrokGame::LevelSystem::LevelManager;
using TamrokGame::LevelSystem::LevelSelector;

// The scenes are empty; a test that needs content replaces the build callback of one entry before
// it creates the runtime.
RuntimeOptions WithScenes(std::vector<std::string> names) {
	RuntimeOptions o = TestRuntime::DefaultOptions();
	for (auto& n : names)
		o.buildList.push_back({n, [](SceneBuildContext&) {}});
	return o;
}

struct IndexCase {
	const char* name;
	std::vector<std::string> scenes;
	int level;
	int expectedIndex; // -1: no level scenes
	int levelCount;
};

class BuildIndexTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(BuildIndexTest, LevelMapsToBuildIndex) {
	const IndexCase& c = GetParam();
	TestRuntime rt(WithScenes(c.scenes));
	rt.Build([](SceneBuildContext&) {});
	LevelManager& levels = LevelManager::Instance();
	EXPECT_EQ(levels.LevelCount(), c.levelCount);
	EXPECT_EQ(levels.BuildIndexOfLevel(c.level), c.expectedIndex);
}

// Levels 1 to 4 sit at indices 3 to 6.
const std::vector<std::string> Full = {"SplashScreen", "LevelSelector", "Tutorial", "L1", "L2", "L3", "L4"};

// Level 5 wraps with (5 - 1) % 4 = 0 to the first level scene at index 3. Names are matched with
// their case, so "tutorial" counts as a level of its own, while a list with nothing after the
// special scenes gives -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildIndexTest,
    ::testing::Values(IndexCase{"Level1", Full, 1, 3, 4}, IndexCase{"Level5Wraps", Full, 5, 3, 4},
                      IndexCase{"Level4", Full, 4, 6, 4},
                      IndexCase{"NoSelector", {"SplashScreen", "Tutorial", "L1", "L2"}, 2, 2, 2},
                      IndexCase{"NoTutorial", {"SplashScreen", "LevelSelector", "L1"}, 1, 2, 1},
                      IndexCase{"CaseMatters", {"SplashScreen", "LevelSelector", "tutorial"}, 1, 2, 1},
                      IndexCase{"NoLevels", {"SplashScreen", "LevelSelector", "Tutorial"}, 1, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// From the last scene the saved level goes from 4 to 5, but the scene returns to index 3. A
// request for level 0 is stored as 1. Only the tutorial stores 0, so the next level after it is 1.
TEST(LevelFlowTest, NextLevelWrapsFromTheLastSceneAndOpenLevelStoresAtLeastOne) {
	TestRuntime rt(WithScenes(Full));
	rt.LoadScene(6);
	SaveData::SetCurrentLevel(4);
	LevelManager::Instance().NextLevel();
	rt.RunFrames(1);
	EXPECT_EQ(rt.Get().ActiveScene().BuildIndex(), 3);
	EXPECT_EQ(SaveData::CurrentLevel(), 5);

	LevelManager::Instance().OpenLevel(0);
	rt.RunFrames(1);
	EXPECT_EQ(SaveData::CurrentLevel(), 1);
	EXPECT_EQ(rt.Get().ActiveScene().BuildIndex(), 3);

	LevelManager::Instance().OpenTutorialLevel();
	rt.RunFrames(1);
	EXPECT_EQ(SaveData::CurrentLevel(), 0);
	EXPECT_EQ(rt.Get().ActiveScene().Name(), "Tutorial");
	LevelManager::Instance().NextLevel(); // from the tutorial: the first level
	rt.RunFrames(1);
	EXPECT_EQ(rt.Get().ActiveScene().BuildIndex(), 3);
	EXPECT_EQ(SaveData::CurrentLevel(), 1);
}

// The scene to return to is the first one that is not the tutorial: index 0 for two plain levels,
// index 1 when the tutorial stands before them.
TEST(LevelFlowTest, WithoutSelectorNextLevelWrapsToZeroOrAfterTheTutorial) {
	for (bool tutorial : {false, true}) {
		std::vector<std::string> scenes = {"L1", "L2"};
		if (tutorial) scenes.insert(scenes.begin(), "Tutorial");
		TestRuntime rt(WithScenes(scenes));
		rt.LoadScene(static_cast<int>(scenes.size()) - 1);
		LevelManager::Instance().NextLevel();
		rt.RunFrames(1);
		EXPECT_EQ(rt.Get().ActiveScene().BuildIndex(), tutorial ? 1 : 0);
	}
}

TEST(LevelFlowTest, NoLevelScenesLoadNothingButStillStoreTheLevel) {
	TestRuntime rt(WithScenes({"SplashScreen", "LevelSelector"}));
	rt.LoadScene(1);
	LevelManager::Instance().NextLevel();
	LevelManager::Instance().Restart();
	rt.RunFrames(1);
	EXPECT_EQ(rt.Get().ActiveScene().BuildIndex(), 1);
	// A fresh store starts at level 1, so the one NextLevel call leaves 2 even though no scene was
	// loaded; Restart does not change the number.
	EXPECT_EQ(SaveData::CurrentLevel(), 2);
}

TEST(LevelFlowTest, SelectorClearsFirstLaunchAndRoutesToTutorialOrSavedLevel) {
	for (bool finished : {false, true}) {
		RuntimeOptions o = WithScenes(Full);
		o.buildList[1].build = [](SceneBuildContext& ctx) {
			ctx.CreateObject("Selector").AddComponent<LevelSelector>();
		};
		TestRuntime rt(o);
		// The flags have to be stored before the scene is loaded, since the selector in it picks
		// the next scene from them within the following frame.
		SaveData::SetIsTutorialFinished(finished);
		SaveData::SetCurrentLevel(2);
		rt.LoadScene(1);
		rt.RunFrames(1);
		EXPECT_FALSE(SaveData::IsFirstLaunch());
		EXPECT_EQ(rt.Get().ActiveScene().Name(), finished ? "L2" : "Tutorial");
	}
}

TEST(LevelFlowTest, GameFinishedLogsSecondsSinceTheSceneLoaded) {
	TestRuntime rt(WithScenes(Full));
	rt.LoadScene(3);
	rt.RunSeconds(3.0f);
	// The manager has to outlive the load, so that the same instance spends 3 seconds in one scene
	// and 42.5 in the next. The log must show 42.5 and not the sum of 45.5.
	KeepAcrossLoads(LevelManager::Instance().GetObject());
	rt.LoadScene(4);
	rt.RunSeconds(42.5f, 0.25f); // quarter seconds add up exactly
	TamrokGame::EventSystem::EventManager::TriggerEvent("OnGameFinished");
	EXPECT_TRUE(rt.Log().Contains("LevelManager :: LevelCompleted : 42.5"));
}

} // namespace
