/*
 * Carries each offer from the button press to the grant. A press puts the button in its waiting
 * state, then a payment or a video decides, and success raises the offer's bus event. The money
 * and speed pop-ups restore their own button, while the staff pop-up does not know its buttons and
 * releases them through OnClaimed, which each RV_StaffButton listens to.
 */
#include "game/progression/Ads/Offers.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/framework/Ads/TamrokMediation.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"

using TamrokGame::EventSystem::EventManager;

void ClaimButtonParts::SetWaiting(bool waiting) const {
	if (auto* content = buttonContent.Get()) content->SetActive(!waiting);
	if (auto* s = spinner.Get()) s->SetActive(waiting);
	if (auto* button = claimButton.Get()) button->interactable = !waiting;
}

namespace {
// Asks for a video; its answer comes back to `offer.OnRewarded` (at once while videos are off).
template <class T> void AskForVideo(T& offer, std::string_view placement) {
	// The answer may come after the pop-up is destroyed, so the callbacks hold a handle and do
	// nothing once it is gone.
	const Engine::Handle<T> self = Engine::HandleOf(offer);
	TamrokMediation::ShowRewarded(
	    [self] {
		    if (T* o = self.Get()) o->OnRewarded(true);
	    },
	    [self](const std::string&) {
		    if (T* o = self.Get()) o->OnRewarded(false);
	    },
	    placement);
}

void Log(std::string_view cls, std::string_view what) {
	Engine::Log::Info(std::string(cls) + "." + std::string(what));
}
} // namespace

// Money offer ---------------------------------------------------------------------------------

int RV_MoneyOffer::Amount(int purchaseIndex, int offerCount) {
	// Index 3 with count 2 gives 5 * 50 + 50 = 300; from a sum of 9 on, the result stays at 500.
	return std::clamp((purchaseIndex + offerCount) * 50 + 50, 100, 500);
}

int RV_MoneyOffer::RandomWithStep(int min, int max, int stepSize) {
	if (stepSize == 0) return min;
	// Integer division drops the remainder: a draw of 137 with step 25 gives 125.
	return Engine::Random::Range(min, max) / stepSize * stepSize;
}

void RV_MoneyOffer::OnEnable() {
	const PurchaseManager* purchases = PurchaseManager::TryInstance();
	// Without a purchase manager the saved index is used, so the sum still follows the player's
	// progress.
	const int index =
	    purchases ? purchases->currentPurchaseIndex : Engine::Prefs::GetInt(PurchaseManager::IndexKey, 0);
	money = Amount(index, Engine::Prefs::GetInt(CountKey, 1));
	if (auto* text = moneyText.Get()) text->SetText("+" + std::to_string(money) + " <sprite=0>");
}

void RV_MoneyOffer::OnClaimButtonClicked() {
	Log("RV_MoneyOffer", "OnClaimButtonClicked");
	// Set before asking, because the answer can come at once and OnRewarded must be the last to
	// touch the button.
	parts.SetWaiting(true);
	AskForVideo(*this, Placement);
}

void RV_MoneyOffer::OnExitButtonClicked() {
	Log("RV_MoneyOffer", "OnExitButtonClicked");
	GetObject().SetActive(false);
}

void RV_MoneyOffer::OnRewarded(bool success) {
	Log("RV_MoneyOffer", success ? "OnRewarded: success" : "OnRewarded: failure");
	if (success) {
		EventManager::TriggerEvent(RewardedEvent);
		if (MoneyPopper* popper = MoneyPopper::TryInstance())
			popper->Spawn(Tokens, static_cast<float>(money), {}, TokenScatter, {}, false, 0.0f, true);
		// Counts granted offers only. The sum on show was fixed in OnEnable, so the higher count
		// takes effect the next time the pop-up opens.
		Engine::Prefs::SetInt(CountKey, Engine::Prefs::GetInt(CountKey, 1) + 1);
	}
	// Runs on failure too, so a failed video closes the pop-up and leaves the button ready for the
	// next showing.
	GetObject().SetActive(false);
	parts.SetWaiting(false);
}

// Speed offer ---------------------------------------------------------------------------------

void RV_SpeedUp::OnClaimButtonClicked() {
	Log("RV_SpeedUp", "OnClaimButtonClicked");
	parts.SetWaiting(true);
	AskForVideo(*this, Placement);
}

void RV_SpeedUp::OnExitButtonClicked() {
	Log("RV_SpeedUp", "OnExitButtonClicked");
	GetObject().SetActive(false);
}

void RV_SpeedUp::OnRewarded(bool success) {
	Log("RV_SpeedUp", success ? "OnRewarded: success" : "OnRewarded: failure");
	if (success) EventManager::TriggerEvent(RewardedEvent);
	GetObject().SetActive(false);
	parts.SetWaiting(false);
}

// Staff offer ---------------------------------------------------------------------------------

void RV_Staff::OnClaimButtonClicked(int cost, ButtonCostType costType) {
	switch (costType) {
	case ButtonCostType::Money:
		MoneyStrategy(cost);
		return;
	case ButtonCostType::Gem:
		GemStrategy(cost);
		return;
	case ButtonCostType::Rewarded:
		RewardedStrategy();
		return;
	}
	// Reached only by a value outside the enum; the buttons are still given back, or the pressed
	// one would keep its spinner.
	Claimed();
}

void RV_Staff::MoneyStrategy(int cost) {
	// A balance equal to the cost is enough to pay.
	if (SaveData::Money() < static_cast<float>(cost)) {
		ClaimedLater();
		return;
	}
	// Taken before Hire, so listeners of the reward event see the reduced balance.
	SaveData::SetMoney(SaveData::Money() - static_cast<float>(cost));
	Hire();
}

void RV_Staff::GemStrategy(int cost) {
	if (SaveData::Gem() < cost) {
		ClaimedLater();
		return;
	}
	SaveData::SetGem(SaveData::Gem() - cost);
	Hire();
}

void RV_Staff::RewardedStrategy() {
	AskForVideo(*this, Placement());
}

void RV_Staff::OnRewarded(bool success) {
	// A failed video ends like a hire, with the pop-up hidden and the buttons released, but raises
	// no reward event.
	if (success) EventManager::TriggerEvent(RewardedEvent());
	GetObject().SetActive(false);
	Claimed();
}

void RV_Staff::OnExitButtonClicked() {
	GetObject().SetActive(false);
}

void RV_Staff::Hire() {
	EventManager::TriggerEvent(RewardedEvent());
	GetObject().SetActive(false);
	// Given back now, so the pop-up shows ready when the shift is over and the worker can be hired anew.
	Claimed();
}

void RV_Staff::ClaimedLater() {
	// The pop-up stays open meanwhile, and the pressed button keeps its spinner until Claimed
	// runs.
	Engine::Tw::DelayedCall(RefusedSeconds, [self = Engine::HandleOf(*this)] {
		if (RV_Staff* s = self.Get()) s->Claimed();
	}).SetTarget(Engine::AnyHandle(Engine::HandleOf(*this)));
}

void RV_StaffButton::Start() {
	if (!parts.claimButton.Get())
		if (auto* button = GetComponent<Engine::Ui::Button>()) parts.claimButton = Engine::HandleOf(*button);
	// Each button that refers to this staff listens, so one finished attempt resets them all and
	// not just the pressed one.
	if (RV_Staff* staff = rvStaff.Get())
		staff->OnClaimed.AddListener(Engine::HandleOf(*this), &RV_StaffButton::ActivateButton);
}

void RV_StaffButton::OnDestroy() {
	if (RV_Staff* staff = rvStaff.Get())
		staff->OnClaimed.RemoveListener(Engine::HandleOf(*this), &RV_StaffButton::ActivateButton);
}

void RV_StaffButton::OnClick() {
	// Must come before the call: a successful payment runs ActivateButton inside it, and the
	// reverse order would leave the spinner on.
	parts.SetWaiting(true);
	if (RV_Staff* staff = rvStaff.Get()) staff->OnClaimButtonClicked(buttonCost, buttonCostType);
}

void RV_StaffButton::ActivateButton() {
	parts.SetWaiting(false);
}
