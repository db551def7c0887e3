#include "game/guests/GraphTasks/DOMoveAndRotate.h"

#include "engine/tween/Sequence.h"
#include "game/framework/ExtensionMethods.h"
#include "game/guests/GraphTasks/ParameterText.h"

namespace Engine::Graph::Tasks {

std::string DOMoveAndRotate::Info() const {
	return "DOMoveAndRotate to " + ParameterText(target);
}

void DOMoveAndRotate::OnExecute() {
	SceneObject* goal = target.Value().Get();
	if (!goal) return EndAction(false);
	Transform& moved = OwnerObject().GetTransform();
	Tw::Sequence both = Tw::NewSequence();
	both.Append(ExtensionMethods::MoveTo(moved, goal->GetTransform(), StepSeconds));
	// The turn's start rotation is read now; the move leaves the rotation alone, so it still holds.
	both.Append(ExtensionMethods::RotateTo(moved, goal->GetTransform(), StepSeconds));
	Play(both);
}

} // namespace Engine::Graph::Tasks
