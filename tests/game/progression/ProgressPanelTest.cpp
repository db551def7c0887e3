// The level-end progress panel: the bar's steps, its paths to the skin and to the level end, and
// its one outcome per showing shared with the success screen.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/LevelSystem/LevelManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UpgradeSystem/UpgradeManager.h"
#include "game/progression/ProgressPanelController.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using namespace TamrokGame::StoreSystem;
using State = StoreItemState;

TEST(ProgressPanelTest, EachShowingAddsAThirdAndTheLastStepStopsAtAHundred) {
	const std::pair<int, int> steps[] = {{0, 34},   {34, 68},  {68, 102}, {79, 113},
	                                     {80, 100}, {84, 100}, {99, 100}};
	for (auto [from, to] : steps)
		EXPECT_EQ(ProgressPanelController::NextPercentage(from), to) << from;
	const std::pair<float, int> shown[] = {
	    {0.34f, 34}, {0.845f, 84}, {0.125f, 12}, {0.135f, 14}, {1.02f, 100}};
	for (auto [fill, percent] : shown)
		EXPECT_EQ(ProgressPanelController::ShownPercent(fill), percent) << fill;
}

// The "LevelComplete" screen as the panel sees it: the two level-end buttons on the screen, a
// store of two locked skins, the panel's three buttons and bar. The level ends are counted by
// the saved level (success) and attempts (failure).
class ProgressPanelFixture : public testing::Test {
protected:
	void SetUp() override {
		RegisterStoreAssets(AssetSystem::Current());
		AssetSystem::Current().LoadTexts({{"store.json", R"({"name": "store", "storePages": [
		    {"pageName": "Skins", "storeItems": [{"itemKey": "default", "itemState": 2},
		      {"itemKey": "biker", "itemState": 0}, {"itemKey": "ranger", "itemState": 0}]}]})"}});
		store = StoreData::Main();
		// As the game ships: no ad network, so a video asked for is granted at once.
		RemoteConfig::Set("HasRewarded", "false");
	}
	void Show(int saved, float score = 100) {
		SaveData::SetInt(ProgressPanelController::ProgressKey, saved);
		rt.Build([&](SceneBuildContext& ctx) {
			ctx.CreateObject("UpgradeManager").AddComponent<TamrokGame::UpgradeSystem::UpgradeManager>();
			ctx.CreateObject("LevelManager").AddComponent<TamrokGame::LevelSystem::LevelManager>();
			screen = &ctx.CreateObject("LevelComplete");
			success = &screen->AddComponent<ButtonSuccess>();
			fail = &screen->AddComponent<ButtonFail>();
			SceneObject& card = ctx.CreateObject("Panel", &screen->GetTransform());
			auto button = [&](const char* name) {
				return &ctx.CreateObject(name, &card.GetTransform()).AddComponent<Ui::Button>();
			};
			bonus = button("Bonus");
			later = button("Later");
			claim = button("Claim");
			fill = &ctx.CreateObject("Fill", &card.GetTransform()).AddComponent<Ui::Image>();
			fill->SetFillAmount(0);
			percent = &ctx.CreateObject("Percent", &card.GetTransform()).AddComponent<Ui::Text>();
			offer = &ctx.CreateObject("Offer", &card.GetTransform()).AddComponent<Ui::Text>();
			badge = &ctx.CreateObject("Badge", &screen->GetTransform()).AddComponent<Ui::RectTransform>();
			badge->SetAnchoredPosition({650, badge->AnchoredPosition().y});
			panel = &card.AddComponent<ProgressPanelController>();
			panel->lockedItem.storeData = store;
			panel->progressImage = HandleOf(*fill);
			panel->percentageText = HandleOf(*percent);
			panel->offerPercentageText = HandleOf(*offer);
			panel->rewardedButton = HandleOf(*bonus);
			panel->noThanksButton = HandleOf(*later);
			panel->claimButton = HandleOf(*claim);
			panel->buttonSuccess = HandleOf(*success);
			panel->buttonFail = HandleOf(*fail);
			panel->score = score;
			panel->storeButton = HandleOf(*badge);
		});
	}
	int LevelEnds() const { return SaveData::CurrentLevel() - 1 + SaveData::AttemptCount() - 1; }
	State BikerState() const { return store->storePages[0].storeItems[1].itemState; }

	TestRuntime rt;
	StoreData* store = nullptr;
	SceneObject* screen = nullptr;
	ButtonSuccess* success = nullptr;
	ButtonFail* fail = nullptr;
	ProgressPanelController* panel = nullptr;
	Ui::Button *bonus = nullptr, *later = nullptr, *claim = nullptr;
	Ui::Image* fill = nullptr;
	Ui::Text *percent = nullptr, *offer = nullptr;
	Ui::RectTransform* badge = nullptr;
};

TEST_F(ProgressPanelFixture, AFirstShowingFillsToAThirdAndOffersTheBonus) {
	Show(0);
	rt.RunSeconds(1.1f);
	EXPECT_EQ(SaveData::GetInt(ProgressPanelController::ProgressKey), 34);
	EXPECT_FLOAT_EQ(fill->FillAmount(), 0.34f);
	EXPECT_EQ(percent->GetText(), "34%");
	EXPECT_EQ(offer->GetText(), "GET + %50");
	EXPECT_TRUE(bonus->GetObject().ActiveSelf());
	EXPECT_FALSE(claim->GetObject().ActiveSelf());
	panel->NoThanksButtonClicked(); // below 100 %: the level ends at once
	EXPECT_EQ(SaveData::CurrentLevel(), 2);
	EXPECT_EQ(BikerState(), State::Locked);
}

// At 100 %, "no thanks" twice: the skin unlocked once, one flight, one level end.
TEST_F(ProgressPanelFixture, AtAHundredNoThanksTwiceUnlocksOnceAndEndsTheLevelOnce) {
	Show(68);
	rt.RunSeconds(1.1f);
	EXPECT_EQ(percent->GetText(), "100%");
	EXPECT_TRUE(claim->GetObject().ActiveSelf());
	EXPECT_FALSE(bonus->GetObject().ActiveSelf());
	panel->NoThanksButtonClicked();
	panel->NoThanksButtonClicked();
	panel->ClaimButtonClicked();
	panel->OnClaimProgressItemRewarded(true);
	for (auto* b : {bonus, later, claim})
		EXPECT_FALSE(b->interactable);
	EXPECT_EQ(BikerState(), State::Unlocked);
	EXPECT_EQ(store->storePages[0].storeItems[2].itemState, State::Locked);
	rt.RunSeconds(0.5f);
	EXPECT_NEAR(badge->AnchoredPosition().x, 250, 1); // the store badge slid in
	EXPECT_EQ(LevelEnds(), 0);
	rt.RunSeconds(2.1f); // the picture's jump, the badge out, the pause
	EXPECT_EQ(LevelEnds(), 1);
	EXPECT_EQ(SaveData::CurrentLevel(), 2);
	rt.RunSeconds(3);
	EXPECT_EQ(LevelEnds(), 1);
	screen->SetActive(false); // the visit that reached 100 starts the next skin from 0
	EXPECT_EQ(SaveData::GetInt(ProgressPanelController::ProgressKey), 0);
}

TEST_F(ProgressPanelFixture, AWatchedVideoAtAHundredBuysTheSkin) {
	Show(80);
	panel->ClaimButtonClicked();
	EXPECT_EQ(BikerState(), State::Bought);
	rt.RunSeconds(3);
	EXPECT_EQ(LevelEnds(), 1);
}

// A bonus below 100 %: 84 %, then the level ends 1.5 s later, unless "no thanks" takes over
// first; either way once.
TEST_F(ProgressPanelFixture, ABonusBelowAHundredEndsTheLevelOnceWhoeverGoesFirst) {
	for (bool declineMeanwhile : {false, true}) {
		SaveData::SetCurrentLevel(1);
		Show(0);
		panel->OnExtraPercentageRewarded(false); // a failed video changes nothing
		EXPECT_EQ(panel->percentage, 34);
		panel->OnExtraPercentageRewarded(true);
		EXPECT_EQ(panel->percentage, 84);
		EXPECT_EQ(SaveData::GetInt(ProgressPanelController::ProgressKey), 84);
		rt.RunSeconds(1.1f);
		EXPECT_EQ(percent->GetText(), "84%");
		if (declineMeanwhile) {
			panel->NoThanksButtonClicked();
			EXPECT_EQ(LevelEnds(), 1);
		} else {
			EXPECT_EQ(LevelEnds(), 0);
		}
		rt.RunSeconds(0.5f);
		EXPECT_EQ(LevelEnds(), 1) << declineMeanwhile;
		rt.RunSeconds(2);
		EXPECT_EQ(LevelEnds(), 1) << declineMeanwhile;
		EXPECT_EQ(BikerState(), State::Locked);
	}
}

// The success screen's continuation ended the level first: the panel's paths then do nothing.
TEST_F(ProgressPanelFixture, TheSuccessScreensContinuationExcludesThePanel) {
	Show(68);
	success->OnClick();
	panel->NoThanksButtonClicked();
	rt.RunSeconds(4);
	EXPECT_EQ(LevelEnds(), 1);
	EXPECT_EQ(BikerState(), State::Locked);
}

// With no locked skin left the panel hides and ends the level at once, by its score.
TEST_F(ProgressPanelFixture, NoLockedSkinLeftHidesThePanelAndEndsTheLevel) {
	for (StoreItemData& item : store->storePages[0].storeItems)
		item.itemState = State::Bought;
	Show(0, 50);
	EXPECT_FALSE(panel->GetObject().ActiveSelf());
	EXPECT_EQ(SaveData::AttemptCount(), 2); // a score below 100 takes the failure action
	EXPECT_EQ(SaveData::CurrentLevel(), 1);
	EXPECT_EQ(SaveData::GetInt(ProgressPanelController::ProgressKey), 0);
}

} // namespace
