/*
 * Connects the paying zone to its BoxArea by resolving the handle in each hook. Without an area
 * the position and the credit answer false, so no note is thrown and a landing one is refused.
 */
#include "game/world/PurchaseSystem/BoxAreaTrigger.h"

using namespace Engine;

bool BoxAreaTrigger::AreaPosition(Vec3& position) const {
	const BoxArea* area = boxArea.Get();
	if (!area) return false;
	position = area->GetTransform().Position();
	return true;
}

bool BoxAreaTrigger::Credit(int amount) {
	BoxArea* area = boxArea.Get();
	if (!area) return false;
	area->Spend(amount);
	return true;
}

int BoxAreaTrigger::AreaPrice() const {
	const BoxArea* area = boxArea.Get();
	return area ? area->Price() : 0;
}
