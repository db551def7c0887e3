#pragma once
// A named list of recipes as "recipes.json" stores them (kinds by id), which a scene copies into a
// sewing machine's `inputToOutput`.

#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "game/world/MachineSystem/ResourceToResource.h"

struct RecipeRecord {
	std::vector<Engine::AssetRef<ResourceSO>> inputs;
	std::vector<Engine::AssetRef<ResourceSO>> outputs;
	void Read(Engine::AssetReader& reader);
};

class RecipeListSO : public Engine::Asset {
public:
	std::vector<RecipeRecord> recipes;

	void Read(Engine::AssetReader& reader) override;
	// The recipes with their kinds resolved; a dangling id (already logged at load) is left out.
	std::vector<ResourceToResource> ToRecipes() const;
};
