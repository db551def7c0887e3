/*
 * Keeps the owed price of one step, shows it, and completes the step once the price reaches zero
 * or less. Spend leads to CheckPriceConditions, and completion raises OnPurchaseCompleted, grants
 * the experience, raises OnActivated and hides the object. A record loaded before Awake takes
 * precedence over the starting price.
 */
#include "game/world/PurchaseSystem/Purchasable.h"

#include "engine/camera/VirtualCamera.h"
#include "game/framework/SettingsManager.h"
#include "game/world/PurchaseSystem/AreaVisuals.h"
#include "game/world/PurchaseSystem/ExperienceReward.h"
#include "game/world/PurchaseSystem/PriceRecord.h"

using namespace Engine;

void Purchasable::Awake() {
	if (!isLoaded) _price = startingPrice;
}

void Purchasable::OnEnable() {
	// The old pulse is ended first, so that two never scale the same border at once.
	seq.Kill();
	seq = AreaVisuals::StartPulse(borders, PulseScale);
	if (!disablePurchaseCamera) AreaVisuals::ShowCamera(*this, purchaseCam, cameraShowTime);
	AreaVisuals::ShowText(priceText, std::to_string(_price));
	AreaVisuals::SetFill(fillImage, AreaVisuals::PaidShare(_price, startingPrice));
}

void Purchasable::OnDisable() {
	AreaVisuals::HideCamera(purchaseCam);
	seq.Kill();
}

void Purchasable::Spend(int money) {
	_price -= money;
	CheckPriceConditions();
}

void Purchasable::CheckPriceConditions() {
	AreaVisuals::ShowText(priceText, std::to_string(_price));
	AreaVisuals::TweenFill(fillImage, AreaVisuals::PaidShare(_price, startingPrice));
	if (_price > 0 || completed) return;
	// Set before the listeners run, so a further Spend, even one made from inside them, cannot
	// complete the step again.
	completed = true;
	CompletePurchase();
	if (AudioManager* audio = AudioManager::TryInstance()) audio->PlayAudio(audio->buySound);
}

void Purchasable::CompletePurchase() {
	OnPurchaseCompleted.Invoke();
	ExperienceReward::Grant(experience);
	Activate();
}

void Purchasable::Activate() {
	OnActivated.Invoke();
	Object().SetActive(false);
}

std::string Purchasable::OnSave() {
	return RecordFromWriter();
}

void Purchasable::WriteRecord(std::string& out) {
	// Money in the air has already left the store, so it counts as paid: 30 owed with 5 in flight
	// is saved as 25.
	WritePriceRecord(out, isPurchased, _price - moneyInFlight);
}

void Purchasable::OnLoad(const std::string& data) {
	std::optional<int> saved = ReadPriceRecord(data, startingPrice, Object().Name());
	// A refused record leaves isLoaded false, so a following Awake still sets the starting price.
	if (!saved) return;
	isLoaded = true;
	_price = *saved;
}
