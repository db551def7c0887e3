/*
 * Connects the paying zone to its area through a handle looked up afresh on each call, so an area
 * that has gone gives a price and note size of 0, no position and no credit.
 */
#include "game/world/PurchaseSystem/PurchaseAreaTrigger.h"

#include "engine/services/Haptics.h"
#include "game/framework/SettingsManager.h"

using namespace Engine;

void UnlockNoteFeedback() {
	Haptics::Play(HapticPreset::LightImpact);
	if (AudioManager* audio = AudioManager::TryInstance()) audio->PlayCashSound();
}

int PurchaseAreaTrigger::MoneyPerNote() const {
	const PurchaseArea* area = purchaseArea.Get();
	return area ? area->moneyPerNote : 0;
}

bool PurchaseAreaTrigger::AreaPosition(Vec3& position) const {
	const PurchaseArea* area = purchaseArea.Get();
	if (!area) return false;
	position = area->GetTransform().Position();
	return true;
}

// Returns false before any tap or sound when the area is gone, so the feedback goes only with
// money the area took.
bool PurchaseAreaTrigger::Credit(int amount) {
	PurchaseArea* area = purchaseArea.Get();
	if (!area) return false;
	area->Spend(amount);
	UnlockNoteFeedback();
	return true;
}

int PurchaseAreaTrigger::AreaPrice() const {
	const PurchaseArea* area = purchaseArea.Get();
	return area ? area->Price() : 0;
}

void PurchaseAreaTrigger::AreaInFlight(int amount) {
	if (auto* area = purchaseArea.Get()) area->SetMoneyInFlight(amount);
}
