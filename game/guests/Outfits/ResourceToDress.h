#pragma once
// An item kind that dresses its carrier: which model of which list it shows, and the colouring of
// one slot.

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/guests/Outfits/DressColorType.h"

class ResourceSO;

struct ResourceToDress {
	const ResourceSO* resourceSO = nullptr;
	int index = 0;      // the model in the target list
	int dressIndex = 0; // 0 hair, 1 top, 2 bottom
	DressColorType dressColorType = DressColorType::body;
	std::vector<Engine::Material> materials;
};
