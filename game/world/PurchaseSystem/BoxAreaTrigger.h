#pragma once
// The paying zone of a BoxArea: one money per note every 0.1 s, walking or not; no tap or sound.
// It copies the area's price each time it is shown, since the area comes back after each box.
#include "engine/core/Handle.h"
#include "game/world/PurchaseSystem/BoxArea.h"
#include "game/world/PurchaseSystem/PaymentTrigger.h"

class BoxAreaTrigger : public PaymentTrigger {
public:
	Engine::Handle<BoxArea> boxArea; // inspector

protected:
	void OnEnable() override { CopyPrice(); }
	int MoneyPerNote() const override { return 1; }
	bool NeedsStillPlayer() const override { return false; }
	bool AreaPosition(Engine::Vec3& position) const override;
	bool Credit(int amount) override;
	int AreaPrice() const override;
};
