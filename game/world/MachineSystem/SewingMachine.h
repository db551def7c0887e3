#pragma once
// A machine whose outputs follow recipes: the kinds consumed, in input order, pick the first recipe
// with exactly those inputs, and each output with room gets its own draw from the recipe's outputs.
// No recipe: "No recipe found for " and the kinds is logged and nothing is made this cycle.

#include <string_view>
#include <vector>

#include "game/world/MachineSystem/Machine.h"
#include "game/world/MachineSystem/ResourceToResource.h"

class SewingMachine : public Machine {
public:
	static constexpr std::string_view NoRecipeLine = "No recipe found for ";

	std::vector<ResourceToResource> inputToOutput; // inspector, or a RecipeListSO's recipes
	std::vector<const ResourceSO*> inputIndices;   // the kinds consumed in the running cycle

	void OnAnimationStarted() override;
	void OnAnimationEnded() override;

	// The first recipe with these inputs and at least one output; null when none.
	const ResourceToResource* FindRecipe(const std::vector<const ResourceSO*>& consumed) const;
};
