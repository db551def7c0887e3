/*
 * Remembers what a cycle consumed when its animation starts, then uses that list at the end to
 * choose what to make.
 */
#include "game/world/MachineSystem/SewingMachine.h"

#include "engine/util/Log.h"
#include "game/framework/ExtensionMethods.h"

void SewingMachine::OnAnimationStarted() {
	for (const ResourceSO* kind : ConsumeInputs())
		inputIndices.push_back(kind);
}

// The order counts: {A, B} does not match {B, A}.
const ResourceToResource* SewingMachine::FindRecipe(const std::vector<const ResourceSO*>& consumed) const {
	for (const ResourceToResource& recipe : inputToOutput)
		if (recipe.inputs == consumed) return recipe.outputs.empty() ? nullptr : &recipe;
	return nullptr;
}

void SewingMachine::OnAnimationEnded() {
	if (const ResourceToResource* recipe = FindRecipe(inputIndices)) {
		for (auto& h : outputs)
			if (Tray* out = h.Get(); out && out->HasCapacity())
				MakeOutput(*out, ExtensionMethods::Random(recipe->outputs));
	} else {
		std::string kinds;
		for (const ResourceSO* kind : inputIndices)
			kinds += (kinds.empty() ? "" : ", ") + (kind ? kind->id : std::string("?"));
		Engine::Log::Error(std::string(NoRecipeLine) + kinds);
	}
	// Otherwise the next cycle would append to this list and be matched on both cycles' kinds
	// together.
	inputIndices.clear();
}
