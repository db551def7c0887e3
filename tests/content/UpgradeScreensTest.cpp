// Level 1 headless through its screens, as a player taps them: the HUD opens the upgrade screen,
// two purchases make the player faster and carry more and survive a relaunch; paying the last
// area opens the success screen, whose claim lands on the next level with every upgrade reset.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestInput.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/RateUs/RateUs.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/world/JoystickContoller/JoystickController.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "game/world/StorageSystem/Stackpack.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

// The object of that name under `parentName` (hidden ones included).
SceneObject* FindUnder(Launch& game, std::string_view parentName, std::string_view name) {
	SceneObject* parent = game.FindAny(parentName);
	if (!parent) return nullptr;
	for (Transform* t : parent->GetComponentsInChildren<Transform>(true))
		if (t->GetObject().Name() == name) return &t->GetObject();
	return nullptr;
}

// Taps the middle of the object's rect on the screen, as a finger would.
void TapOn(Launch& game, SceneObject* target) {
	ASSERT_NE(target, nullptr);
	auto* rect = target->GetComponent<Ui::RectTransform>();
	ASSERT_NE(rect, nullptr);
	std::optional<Ui::Rect> onScreen = game.Get().Get<Ui::UiSystem>().ScreenRect(*rect);
	ASSERT_TRUE(onScreen) << target->Name();
	Ui::UiTestInput::Tap({onScreen->x + onScreen->width / 2, onScreen->y + onScreen->height / 2});
}

float PlayerSpeed(Launch& game) {
	return game.ThePlayer().GetComponent<JoystickController>()->CurrentSpeed();
}

int HandCapacity(Launch& game) {
	return game.ThePlayer().stackpack.Get()->capacity;
}

TEST(UpgradeScreensTest, BuyingSpeedAndHandsFromTheScreenShowsAndLasts) {
	TempDataDir data;
	float speedBefore = 0;
	int handsBefore = 0;
	{
		Launch game(data.Path());
		TutorialLeftovers();
		game.LoadTrailerPark();
		SaveData::SetMoney(1000.0f);
		game.Run(0.2f);
		speedBefore = PlayerSpeed(game);
		handsBefore = HandCapacity(game);
		TapOn(game, game.Find("Upgrades"));
		ASSERT_TRUE(game.Shown("UpgradeScreen"));
		game.Run(0.1f); // laid out on its first frame
		TapOn(game, FindUnder(game, "Row_player_speed", "BuyButton"));
		TapOn(game, FindUnder(game, "Row_stack_capacity", "BuyButton"));
		game.Run(0.5f);
		EXPECT_EQ(SaveData::Money(), 1000.0f - 100.0f - 80.0f);
		EXPECT_GT(PlayerSpeed(game), speedBefore);
		EXPECT_EQ(HandCapacity(game), handsBefore + 1);
		TapOn(game, FindUnder(game, "UpgradeScreen", "Close"));
		EXPECT_FALSE(game.Shown("UpgradeScreen"));
		ExpectNoUnexpectedLines(game);
	}
	Launch again(data.Path());
	again.LoadTrailerPark();
	again.Run(0.2f);
	EXPECT_EQ(SaveData::GetUpgradeLevel("player_speed"), 2);
	EXPECT_EQ(SaveData::GetUpgradeLevel("stack_capacity"), 2);
	EXPECT_GT(PlayerSpeed(again), speedBefore);
	EXPECT_EQ(HandCapacity(again), handsBefore + 1);
	ExpectNoUnexpectedLines(again);
}

// Each HUD button opens its screen and each screen's close button hides it again; the privacy
// link opens its page.
TEST(UpgradeScreensTest, EveryHudButtonOpensItsScreen) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	game.Run(0.2f);
	const std::pair<const char*, const char*> buttons[] = {{"Upgrades", "UpgradeScreen"},
	                                                       {"Skills", "SideUpgradeScreen"},
	                                                       {"Shop", "ShopScreen"},
	                                                       {"Settings", "SettingsScreen"}};
	for (auto [button, screen] : buttons) {
		TapOn(game, game.Find(button));
		ASSERT_TRUE(game.Shown(screen)) << button;
		game.Run(0.1f);
		if (std::string_view(screen) == "SettingsScreen") {
			TapOn(game, FindUnder(game, screen, "Privacy"));
			EXPECT_EQ(Application::OpenedUrls().size(), 1u);
		}
		TapOn(game, FindUnder(game, screen, "Close"));
		EXPECT_FALSE(game.Shown(screen)) << button;
	}
	ExpectNoUnexpectedLines(game);
}

// The Speed row's ad twin raises Speed for a watched video, money untouched.
TEST(UpgradeScreensTest, TheAdTwinRaisesSpeedForAVideo) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	game.Run(0.2f);
	TapOn(game, game.Find("Upgrades"));
	game.Run(0.1f);
	TapOn(game, FindUnder(game, "Row_player_speed", "AdButton"));
	game.Run(0.1f);
	EXPECT_EQ(SaveData::GetUpgradeLevel("player_speed"), 2);
	EXPECT_EQ(SaveData::Money(), 100.0f);
	// Then the twin rests a minute, counting down under its label, and a tap meanwhile buys nothing.
	SceneObject* rest = FindUnder(game, "Row_player_speed", "Rest");
	ASSERT_NE(rest, nullptr);
	EXPECT_TRUE(rest->ActiveSelf());
	EXPECT_EQ(rest->GetComponent<Ui::Text>()->GetText(), "0:59");
	TapOn(game, FindUnder(game, "Row_player_speed", "AdButton"));
	game.Run(59.0f);
	EXPECT_EQ(SaveData::GetUpgradeLevel("player_speed"), 2);
	game.Run(1.0f);
	EXPECT_FALSE(rest->ActiveSelf());
	TapOn(game, FindUnder(game, "Row_player_speed", "AdButton"));
	game.Run(0.1f);
	EXPECT_EQ(SaveData::GetUpgradeLevel("player_speed"), 3);
	ExpectNoUnexpectedLines(game);
}

TEST(UpgradeScreensTest, PayingTheLastAreaAndClaimingLandsOnTheNextLevelWithUpgradesReset) {
	Launch game("");
	TutorialLeftovers();
	SaveData::SetInt(PurchaseManager::IndexKey, 12); // every area before the last one bought
	SaveData::SetUpgradeLevel("player_speed", 3);
	SaveData::SetAttemptCount(4);
	game.LoadTrailerPark();
	SaveData::SetMoney(5000.0f);
	game.Run(1.2f);
	PurchaseArea& last = game.Area("Area_NextSite");
	game.Teleport(last.GetTransform().Position());
	ASSERT_TRUE(game.RunUntil([&] { return last.IsPurchased(); }, 30.0f));
	ASSERT_TRUE(game.RunUntil([&] { return game.Shown("LevelCompleteScreen"); }, 2.0f));
	game.Teleport({0, 0, -12});
	game.Run(1.2f); // the decline button has grown in
	TapOn(game, FindUnder(game, "LevelCompleteScreen", "Claim"));
	TapOn(game, FindUnder(game, "LevelCompleteScreen", "NoThanks")); // too late: already answered
	ASSERT_TRUE(game.RunUntil([&] { return game.Get().ActiveScene().Name() == "TruckStop"; }, 3.0f));
	EXPECT_EQ(SaveData::CurrentLevel(), 2);
	EXPECT_EQ(SaveData::AttemptCount(), 1);
	for (const char* key : {"player_speed", "stack_capacity", "income", "room_level"})
		EXPECT_EQ(SaveData::GetUpgradeLevel(key), 1) << key;
	game.Run(0.5f);
	EXPECT_NE(game.Find("Player"), nullptr);
	EXPECT_NE(game.Find("GateBack"), nullptr);
	// Level 1 passed: the review prompt, asked for as the level ended, is up on the next site.
	EXPECT_TRUE(TamrokGame::RateUs::RateUs::IsPrePopupActive());
	TapOn(game, FindUnder(game, "RateUs", "Not nowButton"));
	EXPECT_FALSE(TamrokGame::RateUs::RateUs::IsPrePopupActive());
	ExpectNoUnexpectedLines(game);
}

// The practice lot's success screen (score 0) opens level 1 without counting a level.
TEST(UpgradeScreensTest, ThePracticeLotsSuccessScreenOpensLevelOne) {
	Launch game("");
	game.Rt().LoadScene(game.Get().BuildIndexOf("Tutorial"));
	game.Run(0.2f);
	TamrokGame::EventSystem::EventManager::TriggerEvent("OnTutorialFinished");
	game.Run(1.2f);
	ASSERT_TRUE(game.Shown("LevelCompleteScreen"));
	TapOn(game, FindUnder(game, "LevelCompleteScreen", "NoThanks"));
	ASSERT_TRUE(game.RunUntil([&] { return game.Get().ActiveScene().Name() == "TrailerPark"; }, 3.0f));
	EXPECT_EQ(SaveData::CurrentLevel(), 1);
	ExpectNoUnexpectedLines(game);
}

} // namespace
