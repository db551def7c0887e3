/*
 * Runs an unlock area from its first price to its purchase, with a pulse, price label and fill
 * that follow what is owed. Notes reach CheckPriceConditions through Area's Spend; the first
 * arrival at zero or less raises the events, grants experience, resets the PurchaseManager's
 * timer, hides the area and reports to analytics. The price comes from a loaded record if there is
 * one, otherwise from startingPrice, and the saved record counts money in flight as paid.
 */
#include "game/world/PurchaseSystem/PurchaseArea.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/services/Analytics.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SettingsManager.h"
#include "game/world/PurchaseSystem/AreaVisuals.h"
#include "game/world/PurchaseSystem/ExperienceReward.h"
#include "game/world/PurchaseSystem/PriceRecord.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"

using namespace Engine;

namespace {
// The search goes on from the place of the erasure, so a match formed across the join is left:
// taking "Area_" out of "ArArea_ea_" leaves "Area_".
void RemoveAll(std::string& text, std::string_view what) {
	for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
		text.erase(at, what.size());
}
} // namespace

// An object named "Area_Kitchen" gives the prefix followed by "Kitchen". Both markers are removed
// wherever they stand in the name, not just at its start.
std::string PurchasedEventName(std::string_view objectName) {
	std::string name(objectName);
	RemoveAll(name, "Area_");
	RemoveAll(name, "Purchasable_");
	return std::string(PurchaseArea::PurchasedPrefix) + name;
}

void PurchaseArea::Awake() {
	// Must come before Area::Awake, which copies price into _startPrice and would otherwise record
	// the value from before the choice between record and starting price.
	PreparePrice();
	Area::Awake();
}

void PurchaseArea::PreparePrice() {
	// Only the first call sets the price; a later one would put a partly paid area back to its
	// full startingPrice.
	if (priceReady) return;
	priceReady = true;
	if (!isLoaded) price = startingPrice;
}

void PurchaseArea::OnEnable() {
	seq.Kill();
	seq = AreaVisuals::StartPulse(borders, PulseScale);
	// An area shown with the level itself is no news: the level opens on the player, and only an
	// area the chain reveals later swings the camera to itself.
	PurchaseManager* manager = PurchaseManager::TryInstance();
	// The chain must already be open, and the timer flag is set only together with a camera shot.
	if (!disablePurchaseCamera && purchaseCam.IsAlive() && manager && manager->ChainOpened()) {
		AreaVisuals::ShowCamera(*this, purchaseCam, cameraShowTime);
		manager->isTimerRunning = true;
	}
	AreaVisuals::ShowText(priceText, std::to_string(price));
	AreaVisuals::SetFill(fillImage, AreaVisuals::PaidShare(price, startingPrice));
}

void PurchaseArea::OnDisable() {
	// Disabling can come before the timed hide has run, so the camera is hidden here as well.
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
	return RecordFromWriter();
}

void PurchaseArea::WriteRecord(std::string& out) {
	// A landing lowers the price and the money in flight by the same amount, so once both are
	// updated the record is unchanged: 40 less 10 in flight and 30 less 0 both write 30.
	WritePriceRecord(out, isPurchased, price - moneyInFlight);
}

std::optional<uint64_t> PurchaseArea::RecordInputs() {
	// Packs both fields of the record into one number, the flag in the lowest bit: 25 owed and not
	// purchased gives 50, 0 owed and purchased gives 1. Going through uint32_t keeps a negative
	// price within 32 bits, so different pairs never share a number.
	return uint64_t{static_cast<uint32_t>(price - moneyInFlight)} << 1 | (isPurchased ? 1u : 0u);
}

void PurchaseArea::OnLoad(const std::string& data) {
	std::optional<int> saved = ReadPriceRecord(data, startingPrice, Object().Name());
	// A refused record changes nothing, so PreparePrice can still fall back to startingPrice.
	if (!saved) return;
	isLoaded = true;
	price = *saved;
}
