#include "game/world/PurchaseSystem/Purchasable.h"

#include <nlohmann/json.hpp>

#include "engine/data/Json.h"

#include "engine/camera/VirtualCamera.h"
#include "game/framework/SettingsManager.h"
#include "game/world/PurchaseSystem/AreaVisuals.h"
#include "game/world/PurchaseSystem/ExperienceReward.h"

using namespace Engine;

void Purchasable::Awake() {
	if (!isLoaded) _price = startingPrice;
}

void Purchasable::OnEnable() {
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
	nlohmann::ordered_json record;
	record["isPurchased"] = isPurchased;
	record["price"] = _price;
	return record.dump();
}

void Purchasable::OnLoad(const std::string& data) {
	nlohmann::json record = nlohmann::json::parse(data, nullptr, false);
	if (record.is_discarded() || !record.is_object() || !record.contains("price") ||
	    !record["price"].is_number_integer())
		return;
	isLoaded = true;
	_price = Engine::Json::Value(record, "price", _price);
}
