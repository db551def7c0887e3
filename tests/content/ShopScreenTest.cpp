// The store as a player meets it on level 1, headless: outfits and pets bought and worn from the
// "Shop" screen by taps, still worn after a relaunch, and the level-end bar that wins the first
// locked outfit on the third level end.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestInput.h"
#include "game/framework/RateUs/RateUs.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UISystem/UIManager.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;
using TamrokGame::StoreSystem::StoreItemType;

SceneObject* FindUnder(Launch& game, std::string_view parentName, std::string_view name) {
	SceneObject* parent = game.FindAny(parentName);
	if (!parent) return nullptr;
	for (Transform* t : parent->GetComponentsInChildren<Transform>(true))
		if (t->GetObject().Name() == name) return &t->GetObject();
	return nullptr;
}

void TapOn(Launch& game, SceneObject* target) {
	ASSERT_NE(target, nullptr);
	auto* rect = target->GetComponent<Ui::RectTransform>();
	ASSERT_NE(rect, nullptr);
	std::optional<Ui::Rect> onScreen = game.Get().Get<Ui::UiSystem>().ScreenRect(*rect);
	ASSERT_TRUE(onScreen) << target->Name();
	Ui::UiTestInput::Tap({onScreen->x + onScreen->width / 2, onScreen->y + onScreen->height / 2});
}

// Whether the look of `key` is drawn: shown under its owner ("Player" for skins, "Pet" for pets).
bool Drawn(Launch& game, std::string_view owner, std::string_view key) {
	SceneObject* look = FindUnder(game, owner, key);
	return look && look->ActiveInHierarchy();
}

TEST(ShopScreenTest, ASkinAndAPetBoughtByTapAreWornAndStayWornAfterARelaunch) {
	TempDataDir data;
	{
		Launch game(data.Path());
		TutorialLeftovers();
		game.LoadTrailerPark();
		SaveData::SetMoney(2000.0f);
		game.Run(0.2f);
		EXPECT_TRUE(Drawn(game, "Player", "skin_default")); // nothing bought yet: the default clothes
		TapOn(game, game.Find("Shop"));
		ASSERT_TRUE(game.Shown("ShopScreen"));
		game.Run(0.1f);
		EXPECT_TRUE(FindUnder(game, "Slot_skin_default", "Wearing")->ActiveSelf());
		TapOn(game, FindUnder(game, "Slot_skin_cowboy", "Buy"));
		game.Run(0.1f);
		EXPECT_EQ(SaveData::Money(), 1500.0f);
		EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Skin), "skin_cowboy");
		EXPECT_TRUE(FindUnder(game, "Slot_skin_cowboy", "Wearing")->ActiveSelf());
		EXPECT_TRUE(Drawn(game, "Player", "skin_cowboy"));
		EXPECT_FALSE(Drawn(game, "Player", "skin_default"));

		TapOn(game, FindUnder(game, "ShopScreen", "Tab_Pets"));
		game.Run(0.1f);
		EXPECT_FALSE(FindUnder(game, "PageView_Skins", "Grid")->ActiveSelf());
		TapOn(game, FindUnder(game, "Slot_pet_dog", "Buy"));
		game.Run(0.1f);
		EXPECT_EQ(SaveData::Money(), 900.0f);
		EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Pet), "pet_dog");
		EXPECT_TRUE(Drawn(game, "Pet", "pet_dog"));
		TapOn(game, FindUnder(game, "Slot_pet_cat", "Buy")); // needs a video first: no sale
		game.Run(0.1f);
		EXPECT_EQ(SaveData::Money(), 900.0f);
		EXPECT_TRUE(Drawn(game, "Pet", "pet_dog"));
		ExpectNoUnexpectedLines(game);
	}
	Launch again(data.Path());
	again.LoadTrailerPark();
	again.Run(0.2f);
	EXPECT_TRUE(Drawn(again, "Player", "skin_cowboy"));
	EXPECT_FALSE(Drawn(again, "Player", "skin_default"));
	EXPECT_TRUE(Drawn(again, "Pet", "pet_dog"));
	EXPECT_FALSE(Drawn(again, "Pet", "pet_cat"));
	TapOn(again, again.Find("Shop"));
	again.Run(0.1f);
	EXPECT_TRUE(FindUnder(again, "Slot_skin_cowboy", "Wearing")->ActiveSelf());
	EXPECT_TRUE(FindUnder(again, "Slot_skin_default", "Equip")->ActiveSelf());
	ExpectNoUnexpectedLines(again);
}

// Three level ends, each declined on the bar: the third wins skin_biker for the shop, where it
// then sells for money like any other.
TEST(ShopScreenTest, ThreeLevelEndsUnlockTheLockedSkin) {
	Launch game("");
	TutorialLeftovers();
	for (int end = 1; end <= 3; ++end) {
		game.LoadTrailerPark();
		game.Run(0.2f);
		if (TamrokGame::RateUs::RateUs::IsPrePopupActive())
			TapOn(game, FindUnder(game, "RateUs", "Not nowButton"));
		TamrokGame::UISystem::UIManager::Instance().ActivateWithName("LevelComplete");
		game.Run(2.5f); // the bar fills and "Later" grows in
		EXPECT_EQ(SaveData::GetInt("ProgressPercentage"), 34 * end) << end; // 102 shows as 100 %
		EXPECT_EQ(SaveData::GetInt("ItemState_skin_biker"), 0) << end;
		TapOn(game, FindUnder(game, "ProgressPanel", "Later"));
		ASSERT_TRUE(game.RunUntil([&] { return game.Get().ActiveScene().Name() == "TruckStop"; }, 4.0f))
		    << end;
	}
	EXPECT_EQ(SaveData::GetInt("ItemState_skin_biker"), 1);
	EXPECT_EQ(SaveData::GetInt("ProgressPercentage"), 0); // the next skin starts from nothing
	EXPECT_EQ(SaveData::CurrentLevel(), 4);

	game.LoadTrailerPark();
	game.Run(0.2f);
	SaveData::SetMoney(1500.0f);
	TapOn(game, game.Find("Shop"));
	game.Run(0.1f);
	TapOn(game, FindUnder(game, "ShopScreen", "Right")); // the second sub-page
	game.Run(0.1f);
	EXPECT_FALSE(FindUnder(game, "Slot_skin_biker", "Locked")->ActiveSelf());
	EXPECT_TRUE(FindUnder(game, "Slot_skin_ranger", "Locked")->ActiveSelf());
	TapOn(game, FindUnder(game, "Slot_skin_biker", "Buy"));
	game.Run(0.1f);
	EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Skin), "skin_biker");
	EXPECT_TRUE(Drawn(game, "Player", "skin_biker"));
	ExpectNoUnexpectedLines(game);
}

} // namespace
