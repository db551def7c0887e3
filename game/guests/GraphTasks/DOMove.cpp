/*
 * Hands a fixed-length move to Play, which ends the run on completion.
 */
#include "game/guests/GraphTasks/DOMove.h"

#include "game/framework/ExtensionMethods.h"
#include "game/guests/GraphTasks/ParameterText.h"

namespace Engine::Graph::Tasks {

std::string DOMove::Info() const {
	return "DOMove to " + ParameterText(target);
}

void DOMove::OnExecute() {
	SceneObject* goal = target.Value().Get();
	// Returns before Play, so a failed run starts no tween.
	if (!goal) return EndAction(false);
	Play(ExtensionMethods::MoveTo(OwnerObject().GetTransform(), goal->GetTransform(), MoveSeconds));
}

} // namespace Engine::Graph::Tasks
