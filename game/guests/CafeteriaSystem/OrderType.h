#pragma once
// Which item kinds an order line stands for: any of `resources` is shown by `orderPiece`.

#include <vector>

#include "engine/core/Handle.h"

class OrderPiece;
class ResourceSO;

struct OrderType {
	std::vector<const ResourceSO*> resources;
	Engine::Handle<OrderPiece> orderPiece;
};
