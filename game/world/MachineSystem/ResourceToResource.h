#pragma once
// One sewing recipe: the kinds consumed, one per input tray in order, and the kinds an output may
// be drawn from.

#include <vector>

#include "game/world/ResourceSystem/ResourceSO.h"

struct ResourceToResource {
	std::vector<const ResourceSO*> inputs;
	std::vector<const ResourceSO*> outputs;
};
