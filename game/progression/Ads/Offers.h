#pragma once
// The offer pop-ups: a sum of money or a speed boost for a video, and a worker hired for money,
// gems or a video. Each grant is announced on the bus; the rewarded zones, the worker and the
// scene's bindings react to the names. While a video is asked for, a spinner stands in place of
// the button's content and the button cannot be pressed.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

enum class ButtonCostType { Money = 0, Rewarded = 1, Gem = 2 };

// The content, spinner and button of one claim button, switched together.
struct ClaimButtonParts {
	Engine::Handle<Engine::SceneObject> buttonContent;
	Engine::Handle<Engine::SceneObject> spinner;
	Engine::Handle<Engine::Ui::Button> claimButton;

	void SetWaiting(bool waiting) const; // spinner in place of the content, not pressable
};

class RV_MoneyOffer : public Engine::Component {
public:
	static constexpr std::string_view Placement = "RV_MoneyOffer";
	static constexpr std::string_view RewardedEvent = "OnMoneyOfferRewarded";
	static constexpr std::string_view CountKey = "MoneyOfferCount";
	static constexpr int Tokens = 15;
	static constexpr float TokenScatter = 250.0f;

	// Inspector, in the scene's order.
	Engine::Handle<Engine::Ui::Text> moneyText;
	ClaimButtonParts parts;
	int money = 0; // on offer, fixed each time the pop-up shows

	void OnClaimButtonClicked();
	void OnExitButtonClicked();
	void OnRewarded(bool success);
	// (unlock index + offers granted + 1) × 50 + 50, within 100 … 500.
	static int Amount(int purchaseIndex, int offerCount);
	// A whole random number in [min, max), cut down to a multiple of stepSize; min for step 0.
	static int RandomWithStep(int min, int max, int stepSize);

protected:
	void OnEnable() override;
};

class RV_SpeedUp : public Engine::Component {
public:
	static constexpr std::string_view Placement = "RV_SpeedUp";
	static constexpr std::string_view RewardedEvent = "OnSpeedUpRewarded";

	ClaimButtonParts parts; // inspector

	void OnClaimButtonClicked();
	void OnExitButtonClicked();
	void OnRewarded(bool success);
};

// A worker's hire pop-up. A paid hire hides the pop-up and announces "On" + staffName +
// "OfferRewarded"; every attempt ends with OnClaimed, after which its buttons can be pressed again
// (a refused payment a second later, so the refusal is seen).
class RV_Staff : public Engine::Component {
public:
	static constexpr float RefusedSeconds = 1.0f; // unscaled

	// Inspector, in the scene's order.
	std::string staffName;
	Engine::Event<> OnClaimed;

	std::string RewardedEvent() const { return "On" + staffName + "OfferRewarded"; }
	std::string Placement() const { return "RV_" + staffName; }

	void OnClaimButtonClicked(int cost, ButtonCostType costType);
	void MoneyStrategy(int cost);
	void RewardedStrategy();
	void GemStrategy(int cost);
	void OnRewarded(bool success);
	void OnExitButtonClicked();

private:
	void Hire();         // announce, hide, give the buttons back
	void ClaimedLater(); // the refusal: buttons back in a second
	void Claimed() { OnClaimed.Invoke(); }
};

// One price button of a staff pop-up, in one currency.
class RV_StaffButton : public Engine::Component {
public:
	// Inspector, in the scene's order.
	Engine::Handle<RV_Staff> rvStaff;
	ButtonCostType buttonCostType = ButtonCostType::Money;
	int buttonCost = 0;
	ClaimButtonParts parts; // claimButton: taken from this object at the first frame when unset

	void OnClick();
	void ActivateButton();

protected:
	void Start() override;
	void OnDestroy() override;
};
