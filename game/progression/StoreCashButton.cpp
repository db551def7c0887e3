/*
 * Prices the offer from the site's highest current cost, labels it on enable and, on a click,
 * trades gems for money tokens. The price is worked out afresh at each use, so nothing is cached
 * between label and click.
 */
#include "game/progression/StoreCashButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Format.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"

// The largest unit is tested first. Halves go to the even side, so 2,500,000 reads "2M" and 60,000
// reads "60K".
std::string StoreCashButton::Evaluate(float number, bool /*money*/) {
	if (number >= 1000000.0f) return Engine::FormatFloat(Engine::RoundToEven(number / 1000000.0f)) + "M";
	if (number >= 10000.0f) return Engine::FormatFloat(Engine::RoundToEven(number / 1000.0f)) + "K";
	return Engine::FormatFloat(Engine::RoundToEven(number));
}

// A multiplier of 3 and a cost of 20,000 give 60,000; without a purchase manager the value is 0,
// which blocks OnClick().
float StoreCashButton::CashValue() const {
	auto* purchases = PurchaseManager::TryInstance();
	return static_cast<float>(cashMultiplier) *
	       static_cast<float>(purchases ? purchases->GetCurrentHighestCost() : 0);
}

void StoreCashButton::Start() {
	Engine::Transform& t = Object().GetTransform();
	seq = Engine::Tw::NewSequence();
	seq.Append(Engine::Tw::DOScale(t, 1.15f, 0.1f).SetEase(Engine::Tw::Ease::OutCirc));
	seq.Append(Engine::Tw::DOScale(t, 1.0f, 0.1f).SetEase(Engine::Tw::Ease::InCirc));
	// Auto-kill is off so the finished pulse can be restarted, and the pause keeps it from playing
	// before the first purchase.
	seq.SetAutoKill(false).SetLink(Object()).Pause();
}

void StoreCashButton::OnEnable() {
	if (auto* text = cashText.Get()) text->SetText(Evaluate(CashValue()));
}

// On a site with nothing left to buy the offer is worth nothing, and the gems stay.
void StoreCashButton::OnClick() {
	if (SaveData::Gem() < gemCost || CashValue() <= 0) return;
	SaveData::SetGem(SaveData::Gem() - gemCost);
	if (auto* popper = MoneyPopper::TryInstance())
		popper->Spawn(cashMultiplier, CashValue(), Object().GetTransform().Position(), ScatterRange, {},
		              false, 0, true);
	seq.Restart();
}
