#include "game/world/PurchaseSystem/PurchaseArea.h"

#include <nlohmann/json.hpp>

#include "engine/data/Json.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/services/Analytics.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SettingsManager.h"
#include "game/world/PurchaseSystem/AreaVisuals.h"
#include "game/world/PurchaseSystem/ExperienceReward.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"

using namespace Engine;

namespace {
void RemoveAll(std::string& text, std::string_view what) {
	for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
		text.erase(at, what.size());
}
} // namespace

std::string PurchasedEventName(std::string_view objectName) {
	std::string name(objectName);
	RemoveAll(name, "Area_");
	RemoveAll(name, "Purchasable_");
	return std::string(PurchaseArea::PurchasedPrefix) + name;
}

void PurchaseArea::Awake() {
	PreparePrice();
	Area::Awake();
}

void PurchaseArea::PreparePrice() {
	if (priceReady) return;
	priceReady = true;
	if (!isLoaded) price = startingPrice;
}

void PurchaseArea::OnEnable() {
	seq.Kill();
	seq = AreaVisuals::StartPulse(borders, PulseScale);
	if (!disablePurchaseCamera && purchaseCam.IsAlive()) {
		AreaVisuals::ShowCamera(*this, purchaseCam, cameraShowTime);
		if (PurchaseManager* manager = PurchaseManager::TryInstance()) manager->isTimerRunning = true;
	}
	AreaVisuals::ShowText(priceText, std::to_string(price));
	AreaVisuals::SetFill(fillImage, AreaVisuals::PaidShare(price, startingPrice));
}

void PurchaseArea::OnDisable() {
	AreaVisuals::HideCamera(purchaseCam);
	seq.Kill();
}

void PurchaseArea::CheckPriceConditions() {
	AreaVisuals::ShowText(priceText, std::to_string(price));
	AreaVisuals::TweenFill(fillImage, AreaVisuals::PaidShare(price, startingPrice));
	if (price > 0) return;
	// Only the first landing at zero completes: a note refunded and thrown again cannot buy twice.
	if (isPurchased) return;
	CompletePurchase();
	if (AudioManager* audio = AudioManager::TryInstance()) audio->PlayAudio(audio->buySound);
}

void PurchaseArea::CompletePurchase() {
	OnPurchaseCompleted.Invoke();
	ExperienceReward::Grant(experience);
	Activate();
	Analytics::DesignEvent(PurchasedEventName(Object().Name()), 1.0f);
}

void PurchaseArea::Activate() {
	OnActivated.Invoke();
	if (PurchaseManager* manager = PurchaseManager::TryInstance()) manager->ResetTimer();
	isPurchased = true;
	Object().SetActive(false);
}

std::string PurchaseArea::OnSave() {
	nlohmann::ordered_json record;
	record["isPurchased"] = isPurchased;
	record["price"] = price;
	return record.dump();
}

void PurchaseArea::OnLoad(const std::string& data) {
	nlohmann::json record = nlohmann::json::parse(data, nullptr, false);
	if (record.is_discarded() || !record.is_object() || !record.contains("price") ||
	    !record["price"].is_number_integer())
		return;
	isLoaded = true;
	price = Engine::Json::Value(record, "price", price);
}
