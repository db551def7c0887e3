/*
 * Keeps the labels and border pulse of a refill area and resets it once paid.
 */
#include "game/world/PurchaseSystem/RefillArea.h"

#include "game/world/PurchaseSystem/AreaVisuals.h"

void RefillArea::Start() {
	startPrice = price;
	seq = AreaVisuals::StartPulse(borders, PulseScale);
	AreaVisuals::ShowText(priceText, std::to_string(price));
	AreaVisuals::ShowText(titleText, areaTitle);
}

void RefillArea::CheckPriceConditions() {
	Area::CheckPriceConditions();
	AreaVisuals::ShowText(priceText, std::to_string(price));
	if (price <= 0) CompletePurchase();
}

void RefillArea::CompletePurchase() {
	// Listeners run while the price is still spent and the area not yet hidden by this method.
	OnPurchaseCompleted.Invoke();
	price = startPrice;
	Object().SetActive(false);
}
