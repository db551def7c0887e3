#pragma once
// The paying zone of a PurchaseArea: a still player pays up to the area's moneyPerNote every 0.1 s
// (see PaymentTrigger). Each landing taps and plays the cash sound.
#include "engine/core/Handle.h"
#include "game/world/PurchaseSystem/PaymentTrigger.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"

class PurchaseAreaTrigger : public PaymentTrigger {
public:
	Engine::Handle<PurchaseArea> purchaseArea; // inspector

protected:
	void Start() override { CopyPrice(); } // once: the record has been loaded by then
	int MoneyPerNote() const override;
	bool AreaPosition(Engine::Vec3& position) const override;
	bool Credit(int amount) override;
	int AreaPrice() const override;
	void AreaInFlight(int amount) override;
};

// The landing feedback of the two unlock kinds: a light tap and the cash sound.
void UnlockNoteFeedback();
