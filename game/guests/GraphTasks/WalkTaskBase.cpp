#include "game/guests/GraphTasks/WalkTaskBase.h"

namespace Engine::Graph::Tasks {

WalkTaskBase::WalkTaskBase(BBParameter<float> speed, BBParameter<float> keepDistance,
                           BBParameter<Handle<Animator>> overrideAnimator)
    : speed(std::move(speed)), keepDistance(std::move(keepDistance)),
      overrideAnimator(std::move(overrideAnimator)) {}

void WalkTaskBase::AddWalkParameters(std::vector<ParameterRef>& out) {
	out.push_back({"speed", &speed});
	out.push_back({"keepDistance", &keepDistance});
	out.push_back({"overrideAnimator", &overrideAnimator});
}

bool WalkTaskBase::BeginWalk(Vec3 goal) {
	Agent().speed = speed.Value();
	if (Distance(Agent().GetTransform().Position(), goal) <= Reach()) {
		EndAction(true);
		return true;
	}
	SetWalking(true);
	return false;
}

void WalkTaskBase::StepToward(Vec3 goal) {
	if (!lastRequest || (*lastRequest - goal).SqrMagnitude() >= SameGoalSqrDistance) {
		if (!Agent().SetDestination(goal)) {
			EndAction(false);
			return;
		}
	}
	lastRequest = goal;
	// Arrived asks whether the path is still pending; every walking guest gets here every frame.
	if (Arrived()) EndAction(true);
}

void WalkTaskBase::EndWalk(bool clearPath) {
	// An agent whose object is hidden is already off the mesh and has no path to drop.
	if (clearPath && Agent().GetObject().ActiveInHierarchy()) Agent().ResetPath();
	lastRequest.reset();
	SetWalking(false);
}

float WalkTaskBase::Reach() const {
	return Agent().stoppingDistance + keepDistance.Value();
}

bool WalkTaskBase::Arrived() const {
	return !Agent().PathPending() && Agent().RemainingDistance() <= Reach();
}

void WalkTaskBase::SetWalking(bool value) {
	Animator* animator = overrideAnimator.Value().Get();
	if (!animator) animator = Agent().GetObject().GetComponent<Animator>();
	if (animator) animator->SetBool(WalkParameter, value);
}

} // namespace Engine::Graph::Tasks
