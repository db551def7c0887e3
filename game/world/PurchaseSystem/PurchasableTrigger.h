#pragma once
// The paying zone of a Purchasable: as PurchaseAreaTrigger, against its purchasable.
#include "engine/core/Handle.h"
#include "game/world/PurchaseSystem/PaymentTrigger.h"
#include "game/world/PurchaseSystem/Purchasable.h"

class PurchasableTrigger : public PaymentTrigger {
public:
	Engine::Handle<Purchasable> purchasable; // inspector

protected:
	void Start() override { CopyPrice(); }
	int MoneyPerNote() const override;
	bool AreaPosition(Engine::Vec3& position) const override;
	bool Credit(int amount) override;
	int AreaPrice() const override;
	void AreaInFlight(int amount) override;
};
