/*
 * Checks what the rewarded offers pay and how their pop-ups behave when a claim is granted,
 * refused or left waiting for a video. OfferScene builds a money pop-up and a hire pop-up with
 * three buttons, and a Heard component records the reward events they trigger. Tests set balances,
 * preferences and remote switches first, then call Build and click through the handlers directly.
 * Outcomes are read from the events, the saved balances, the log and the state of each claim
 * button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/Ads/TamrokMediation.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/progression/Ads/Offers.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

class Heard : public Component {
public:
	std::vector<std::string> names;
	void Listen(const std::string& name) {
		// The callback keeps its own copy of the name, because callers pass temporary strings that
		// are gone by the time an event fires. Names are appended in order, so an event fired
		// twice shows up twice.
		EventManager::StartListeningFn(name, AnyHandle(HandleOf(*this)), {},
		                               [this, name] { names.push_back(name); });
	}
};

// The parts of a claim button, as a pop-up holds them.
ClaimButtonParts Parts(SceneBuildContext& ctx, Transform& parent) {
	SceneObject& b = ctx.CreateObject("Button", &parent);
	auto& button = b.AddComponent<Ui::Button>();
	SceneObject& content = ctx.CreateObject("Content", &b.GetTransform());
	SceneObject& spinner = ctx.CreateObject("Spinner", &b.GetTransform());
	// Starts in the ready state that ExpectReady describes: content shown, spinner hidden.
	spinner.SetActive(false);
	return {content.GetHandle(), spinner.GetHandle(), HandleOf(button)};
}

// Content, spinner and button have to switch together. ActiveSelf reads each object's own flag, so
// the check also works while the pop-up around them is hidden.
void ExpectReady(const ClaimButtonParts& p, bool ready) {
	EXPECT_EQ(p.buttonContent.Get()->ActiveSelf(), ready);
	EXPECT_EQ(p.spinner.Get()->ActiveSelf(), !ready);
	EXPECT_EQ(p.claimButton.Get()->interactable, ready);
}

// The expected amounts fit 50 * (index + count + 1) held between 100 and 500: 3 and 3 give 350, 12
// and 1 would give 700 and stop at 500, 0 and 0 would give 50 and are raised to 100.
TEST(MoneyOfferTest, TheAmountGrowsWithTheChainAndTheOffersTaken) {
	const struct {
		int index, count, amount;
	} cases[] = {{0, 1, 100}, {1, 1, 150}, {3, 3, 350}, {7, 2, 500}, {12, 1, 500}, {0, 0, 100}};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::to_string(c.index) + " + " + std::to_string(c.count));
		EXPECT_EQ(RV_MoneyOffer::Amount(c.index, c.count), c.amount);
	}
}

TEST(MoneyOfferTest, RandomWithStepCutsToTheStepAndAStepOfZeroAnswersMin) {
	TestRuntime rt;
	EXPECT_EQ(RV_MoneyOffer::RandomWithStep(30, 90, 0), 30);
	// The draws are random, so the loop checks their properties instead of values: multiples of 50
	// from 100 up to 450, with the maximum itself excluded.
	for (int i = 0; i < 20; ++i) {
		const int v = RV_MoneyOffer::RandomWithStep(100, 500, 50);
		EXPECT_EQ(v % 50, 0);
		EXPECT_GE(v, 100);
		EXPECT_LT(v, 500);
	}
}

// A money pop-up and a receptionist's hire pop-up with its three buttons, in a runtime of its own.
struct OfferScene {
	TestRuntime rt;
	Heard* heard = nullptr;
	RV_MoneyOffer* money = nullptr;
	RV_Staff* staff = nullptr;
	std::vector<RV_StaffButton*> buttons; // Money, Gem, Rewarded

	// Kept apart from construction so that a test can set preferences, switches and balances once
	// the runtime exists but before the pop-ups read them.
	void Build() {
		rt.Build([&](SceneBuildContext& ctx) {
			heard = &ctx.CreateObject("Heard").AddComponent<Heard>();
			SceneObject& pop = ctx.CreateObject("MoneyOffer");
			money = &pop.AddComponent<RV_MoneyOffer>();
			money->moneyText =
			    HandleOf(ctx.CreateObject("Text", &pop.GetTransform()).AddComponent<Ui::Text>());
			money->parts = Parts(ctx, pop.GetTransform());
			SceneObject& hire = ctx.CreateObject("ReceptionistOffer");
			staff = &hire.AddComponent<RV_Staff>();
			staff->staffName = "Receptionist";
			for (ButtonCostType type :
			     {ButtonCostType::Money, ButtonCostType::Gem, ButtonCostType::Rewarded}) {
				ClaimButtonParts p = Parts(ctx, hire.GetTransform());
				auto& b = p.claimButton.Get()->GetObject().AddComponent<RV_StaffButton>();
				b.rvStaff = HandleOf(*staff);
				b.buttonCostType = type;
				// The Rewarded button gets a cost of 5 too, yet the video case below hires with 1
				// gem and keeps it: that cost is not charged.
				b.buttonCost = type == ButtonCostType::Money ? 300 : 5;
				b.parts = p;
				buttons.push_back(&b);
			}
		});
		heard->Listen("OnReceptionistOfferRewarded");
		heard->Listen(std::string(RV_MoneyOffer::RewardedEvent));
	}
};

class OfferSceneTest : public ::testing::Test, protected OfferScene {};

TEST_F(OfferSceneTest, MoneyOfferGrantsAtOnceWithVideosOffAndWaitsWithThemOn) {
	Prefs::SetInt("currentPurchaseIndex", 3);
	Prefs::SetInt(RV_MoneyOffer::CountKey, 3);
	RemoteConfig::Set("HasRewarded", "true");
	Build();
	EXPECT_EQ(money->money, 350);
	EXPECT_EQ(money->moneyText.Get()->text, "+350 <sprite=0>");
	money->OnClaimButtonClicked();
	EXPECT_EQ(rt.Log().CountContaining(TamrokMediation::RewardedLine), 1);
	ExpectReady(money->parts, false); // the spinner stays until a result arrives
	EXPECT_TRUE(money->GetObject().ActiveSelf());

	// The first click is still waiting, so the handler is called directly again. Exactly one event
	// follows, which shows that the unanswered video paid nothing.
	RemoteConfig::Set("HasRewarded", "false");
	money->OnClaimButtonClicked();
	EXPECT_EQ(heard->names, std::vector<std::string>{"OnMoneyOfferRewarded"});
	EXPECT_EQ(Prefs::GetInt(RV_MoneyOffer::CountKey, 1), 4);
	EXPECT_FALSE(money->GetObject().ActiveSelf());
	ExpectReady(money->parts, true);
	// The chain index is still 3 and the count is now 4, so showing the pop-up again works out 50
	// * (3 + 4 + 1) = 400.
	money->GetObject().SetActive(true); // shown again: the next offer is 50 more
	EXPECT_EQ(money->money, 400);
}

// Cost type and balance decide: paid, the hire is announced, the pop-up hides and the button is
// ready for the next time; refused, nothing is taken and the button is back a second later.
TEST(StaffOfferTest, StaffPurchaseDispatchesByCostTypeAndBalance) {
	// The button field indexes OfferScene::buttons. The short cases hold plenty of the other
	// currency, which shows that gems never stand in for money or money for gems.
	const struct {
		const char* name;
		size_t button;
		float money;
		int gems;
		bool hired;
		float moneyAfter;
		int gemsAfter;
	} cases[] = {
	    {"money enough", 0, 300, 0, true, 0, 0}, {"money short", 0, 250, 9, false, 250, 9},
	    {"gems exactly", 1, 0, 5, true, 0, 0},   {"gems short", 1, 1000, 4, false, 1000, 4},
	    {"video", 2, 10, 1, true, 10, 1},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		// A new runtime for each case, so no balance or recorded event carries over to the next.
		OfferScene scene;
		RemoteConfig::Set("HasRewarded", "false");
		SaveData::SetMoney(c.money);
		SaveData::SetGem(c.gems);
		scene.Build();
		scene.rt.RunFrames(1);
		RV_StaffButton& b = *scene.buttons[c.button];
		b.OnClick();
		EXPECT_EQ(scene.heard->names.size(), c.hired ? 1u : 0u);
		EXPECT_EQ(SaveData::Money(), c.moneyAfter);
		EXPECT_EQ(SaveData::Gem(), c.gemsAfter);
		EXPECT_EQ(scene.staff->GetObject().ActiveSelf(), !c.hired);
		if (!c.hired) {
			ExpectReady(b.parts, false);
			scene.rt.RunSeconds(0.9f);
			ExpectReady(b.parts, false);
			scene.rt.RunSeconds(0.2f);
		}
		// Brings a hired pop-up back from hiding. After a refusal it is still active, and the
		// button has already recovered through the one-second delay.
		scene.staff->GetObject().SetActive(true); // the pop-up shown again
		ExpectReady(b.parts, true);
	}
}

TEST_F(OfferSceneTest, AStaffVideoThatNeverPaysKeepsTheSpinner) {
	RemoteConfig::Set("HasRewarded", "true");
	Build();
	rt.RunFrames(1);
	buttons[2]->OnClick();
	EXPECT_EQ(rt.Log().CountContaining(TamrokMediation::RewardedLine), 1);
	// Twice the delay that brings a refused button back, so a pending video is shown not to be
	// released by that timer.
	rt.RunSeconds(2.0f);
	ExpectReady(buttons[2]->parts, false);
	EXPECT_TRUE(heard->names.empty());
}

} // namespace
