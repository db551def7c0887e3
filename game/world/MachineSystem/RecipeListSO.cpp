/*
 * Reads recipes from asset data and turns their kind references into the plain pointer lists that
 * sewing compares.
 */
#include "game/world/MachineSystem/RecipeListSO.h"

#include "engine/data/AssetReader.h"

void RecipeRecord::Read(Engine::AssetReader& reader) {
	reader.Field("inputs", inputs);
	reader.Field("outputs", outputs);
}

void RecipeListSO::Read(Engine::AssetReader& reader) {
	reader.Field("recipes", recipes);
}

namespace {
// Order and repeats are kept, since recipes are matched position by position; the result points at
// the kinds without owning them.
std::vector<const ResourceSO*> Resolve(const std::vector<Engine::AssetRef<ResourceSO>>& refs) {
	std::vector<const ResourceSO*> out;
	for (const auto& ref : refs)
		if (const ResourceSO* kind = ref.Get()) out.push_back(kind);
	return out;
}
} // namespace

std::vector<ResourceToResource> RecipeListSO::ToRecipes() const {
	std::vector<ResourceToResource> out;
	for (const RecipeRecord& r : recipes)
		out.push_back({Resolve(r.inputs), Resolve(r.outputs)});
	return out;
}
