/*
 * Lets the paying zone feed a Purchasable: its price is copied at Start, landed notes go to Spend,
 * and the total in flight is passed on for the save record.
 */
#include "game/world/PurchaseSystem/PurchasableTrigger.h"

#include "game/world/PurchaseSystem/PurchaseAreaTrigger.h"

using namespace Engine;

// A missing purchasable gives 0 per note, which makes the tick's take 0, so no money leaves the
// store.
int PurchasableTrigger::MoneyPerNote() const {
	const Purchasable* p = purchasable.Get();
	return p ? p->moneyPerNote : 0;
}

bool PurchasableTrigger::AreaPosition(Vec3& position) const {
	const Purchasable* p = purchasable.Get();
	if (!p) return false;
	position = p->GetTransform().Position();
	return true;
}

bool PurchasableTrigger::Credit(int amount) {
	Purchasable* p = purchasable.Get();
	if (!p) return false;
	p->Spend(amount);
	UnlockNoteFeedback();
	return true;
}

int PurchasableTrigger::AreaPrice() const {
	const Purchasable* p = purchasable.Get();
	return p ? p->Price() : 0;
}

void PurchasableTrigger::AreaInFlight(int amount) {
	if (auto* area = purchasable.Get()) area->SetMoneyInFlight(amount);
}
