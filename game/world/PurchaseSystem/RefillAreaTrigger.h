#pragma once
// The paying zone of a RefillArea: one money per note every 0.1 s, walking or not; no tap or sound.
#include "engine/core/Handle.h"
#include "game/world/PurchaseSystem/PaymentTrigger.h"
#include "game/world/PurchaseSystem/RefillArea.h"

class RefillAreaTrigger : public PaymentTrigger {
public:
	Engine::Handle<RefillArea> refillArea; // inspector

protected:
	void Start() override { CopyPrice(); }
	int MoneyPerNote() const override { return 1; }
	bool NeedsStillPlayer() const override { return false; }
	bool AreaPosition(Engine::Vec3& position) const override;
	bool Credit(int amount) override;
	int AreaPrice() const override;
};
