/*
 * Reaches its refill area through a handle looked up on each call, so a destroyed area gives price
 * 0, no position and a refused credit.
 */
#include "game/world/PurchaseSystem/RefillAreaTrigger.h"

using namespace Engine;

bool RefillAreaTrigger::AreaPosition(Vec3& position) const {
	const RefillArea* area = refillArea.Get();
	if (!area) return false;
	position = area->GetTransform().Position();
	return true;
}

bool RefillAreaTrigger::Credit(int amount) {
	RefillArea* area = refillArea.Get();
	if (!area) return false;
	area->Spend(amount);
	return true;
}

int RefillAreaTrigger::AreaPrice() const {
	const RefillArea* area = refillArea.Get();
	return area ? area->Price() : 0;
}
