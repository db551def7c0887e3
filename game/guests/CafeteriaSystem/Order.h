#pragma once
// A guest's order bubble: one line per kind of dish, each showing how many of it are wanted.

#include <vector>

#include "engine/core/Component.h"
#include "game/guests/CafeteriaSystem/OrderType.h"

class ResourceSO;

class Order : public Engine::Component {
public:
	std::vector<OrderType> orderTypes; // inspector

	// Clears every line, then counts one of each kind in `wanted` on the first line that stands for
	// it; a kind no line stands for is left out.
	void ShowOrder(const std::vector<const ResourceSO*>& wanted);
};
