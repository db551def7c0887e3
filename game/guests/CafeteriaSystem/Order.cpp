/*
 * Rebuilds the bubble from scratch: a first pass hides and zeroes every live line, a second adds
 * one per wanted item.
 */
#include "game/guests/CafeteriaSystem/Order.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/guests/CafeteriaSystem/OrderPiece.h"

void Order::ShowOrder(const std::vector<const ResourceSO*>& wanted) {
	for (const OrderType& type : orderTypes)
		if (OrderPiece* piece = type.orderPiece.Get()) {
			piece->GetObject().SetActive(false);
			piece->count = 0;
		}
	// A kind wanted twice reaches the same line twice, so its text goes from x1 to x2.
	for (const ResourceSO* kind : wanted) {
		auto type = std::ranges::find_if(orderTypes, [kind](const OrderType& t) {
			return std::ranges::find(t.resources, kind) != t.resources.end();
		});
		if (type == orderTypes.end()) continue;
		if (OrderPiece* piece = type->orderPiece.Get()) {
			piece->GetObject().SetActive(true);
			piece->SetText(1);
		}
	}
}
