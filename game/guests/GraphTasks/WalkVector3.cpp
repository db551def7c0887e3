/*
 * Supplies the parameter list and label of the walk to a point; the base class does the walking.
 */
#include "game/guests/GraphTasks/WalkVector3.h"

#include "game/guests/GraphTasks/ParameterText.h"

namespace Engine::Graph::Tasks {

WalkVector3::WalkVector3(BBParameter<Vec3> target, BBParameter<float> speed, BBParameter<float> keepDistance,
                         BBParameter<Handle<Animator>> overrideAnimator)
    : WalkTaskBase(std::move(speed), std::move(keepDistance), std::move(overrideAnimator)),
      target(std::move(target)) {}

std::vector<ParameterRef> WalkVector3::Parameters() {
	std::vector<ParameterRef> out{{"target", &target}};
	// Appends speed, keepDistance and overrideAnimator, so the target stays first in the list.
	AddWalkParameters(out);
	return out;
}

std::string WalkVector3::Info() const {
	return "Walk to " + ParameterText(target);
}

} // namespace Engine::Graph::Tasks
