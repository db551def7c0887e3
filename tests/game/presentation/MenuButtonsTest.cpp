/*
 * Checks two menu buttons against the game state they work with: one starts play, the other slides
 * in or out as an upgrade requirement is unmet or met. Upgrade levels are written straight into
 * the loaded assets, and a change during play is then announced with an event. Positions are read
 * after half a second, when the slide has finished.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/LevelSystem/LevelManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/presentation/Menus/ButtonActivate.h"
#include "game/presentation/Menus/MenuButtons.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;
using TamrokGame::UpgradeSystem::Upgrade;
using TamrokGame::UpgradeSystem::UpgradeRequirement;

TEST(MenuButtonsTest, StartAnnouncesTheStartOfPlay) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext& ctx) {
		ctx.CreateObject("GameManager").AddComponent<TamrokGame::LevelSystem::GameManager>();
		ctx.CreateObject("Start").AddComponent<ButtonStart>();
	});
	// Checked before the click to show that building the scene does not start play.
	EXPECT_FALSE(TamrokGame::LevelSystem::GameManager::IsGameStarted());
	rt.Get().FindObjectByName("Start")->GetComponent<ButtonStart>()->OnClick();
	EXPECT_TRUE(TamrokGame::LevelSystem::GameManager::IsGameStarted());
}

// A button shown while Hands is below what Trailers level 2 needs (3), hidden once it is met.
class ButtonActivateTest : public testing::Test {
protected:
	void SetUp() override {
		TamrokGame::UpgradeSystem::RegisterUpgradeAssets(AssetSystem::Current());
		// The pair reads as trailers level 2 needing hands level 3. Trailers level 1 has no entry,
		// so nothing is required there and the button stays hidden.
		AssetSystem::Current().LoadTexts(
		    {{"upgrades.json", R"([{"name": "hands", "maxLevel": 10}, {"name": "trailers", "maxLevel": 3}])"},
		     {"upgrade_requirements.json",
		      R"([{"name": "req", "upgrade": "hands", "levels": [{"Item1": 2, "Item2": 3}]}])"}});
	}
	// Levels are set before the scene is built because the button tests its requirement when it
	// starts.
	ButtonActivate& Build(int trailers, int hands) {
		Assets<Upgrade>::Get("trailers")->level = trailers;
		Assets<Upgrade>::Get("hands")->level = hands;
		ButtonActivate* made = nullptr;
		rt.Build([&](SceneBuildContext& ctx) {
			made = &ctx.CreateObject("Hint", {-300, 0, 0}).AddComponent<ButtonActivate>();
			made->upgrade = Assets<Upgrade>::Get("trailers");
			made->requirement = Assets<UpgradeRequirement>::Get("req");
			made->activeXPos = 100;
			made->deActiveXPos = -300;
		});
		rt.RunSeconds(0.5f);
		return *made;
	}
	TestRuntime rt;
};

TEST_F(ButtonActivateTest, MetAtStartItStaysWhereTheSceneSetIt) {
	ButtonActivate& b = Build(1, 1);
	EXPECT_FALSE(b.isActive);
	EXPECT_FLOAT_EQ(b.GetTransform().Position().x, -300);
}

TEST_F(ButtonActivateTest, SlidesInWhileUnmetAndOutOnceMet) {
	ButtonActivate& b = Build(2, 1);
	EXPECT_TRUE(b.isActive);
	EXPECT_FLOAT_EQ(b.GetTransform().Position().x, 100);
	// Raised before the event is sent, so a listener that checks the requirement finds 3 and
	// counts it as met.
	Assets<Upgrade>::Get("hands")->level = 3;
	EventManager::TriggerEvent("OnUpgrade", *Assets<Upgrade>::Get("hands"));
	rt.RunSeconds(0.5f);
	EXPECT_FALSE(b.isActive);
	EXPECT_FLOAT_EQ(b.GetTransform().Position().x, -300);
}

} // namespace
