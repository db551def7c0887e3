/*
 * Walks the owner to a scene object by passing the object's position to WalkTaskBase, through
 * BeginWalk at the start and StepToward on each update.
 */
#include "game/guests/GraphTasks/Walk.h"

#include "game/guests/GraphTasks/ParameterText.h"

namespace Engine::Graph::Tasks {

Walk::Walk(BBParameter<Handle<SceneObject>> target, BBParameter<float> speed, BBParameter<float> keepDistance,
           BBParameter<Handle<Animator>> overrideAnimator)
    : WalkTaskBase(std::move(speed), std::move(keepDistance), std::move(overrideAnimator)),
      target(std::move(target)) {}

std::vector<ParameterRef> Walk::Parameters() {
	std::vector<ParameterRef> out{{"target", &target}};
	AddWalkParameters(out);
	return out;
}

std::string Walk::Info() const {
	return "Walk to " + ParameterText(target);
}

void Walk::OnExecute() {
	SceneObject* goal = target.Value().Get();
	if (!goal) return EndAction(false);
	BeginWalk(goal->GetTransform().Position());
}

void Walk::OnUpdate() {
	// Resolved anew on each update, since the target may move or disappear during the walk; the
	// first follows it, the second ends the run as failed.
	SceneObject* goal = target.Value().Get();
	if (!goal) return EndAction(false);
	StepToward(goal->GetTransform().Position());
}

} // namespace Engine::Graph::Tasks
