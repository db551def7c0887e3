/*
 * Draws one random standing spot when a run starts, then on each tick steers the agent toward the
 * target's current position plus the stored offset. The execute step has to run first, because the
 * ticks read the offset it leaves behind. Speed, arrival and the animation flag are left to the
 * base class.
 */
#include "game/guests/GraphTasks/WalkNear.h"

#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "game/guests/GraphTasks/ParameterText.h"

namespace Engine::Graph::Tasks {

WalkNear::WalkNear(BBParameter<Handle<SceneObject>> target, BBParameter<float> speed,
                   BBParameter<float> keepDistance, BBParameter<Handle<Animator>> overrideAnimator)
    : WalkTaskBase(std::move(speed), std::move(keepDistance), std::move(overrideAnimator)),
      target(std::move(target)) {}

std::vector<ParameterRef> WalkNear::Parameters() {
	std::vector<ParameterRef> out{{"target", &target}};
	AddWalkParameters(out);
	return out;
}

std::string WalkNear::Info() const {
	return "Walk near to " + ParameterText(target);
}

void WalkNear::OnExecute() {
	SceneObject* goal = target.Value().Get();
	if (!goal) return EndAction(false);
	// The early test measures to the target itself, not to a drawn spot: a guest already in reach
	// has ended with success here, so no spot is drawn for a finished run.
	if (BeginWalk(goal->GetTransform().Position())) return;
	PickSpot(goal->GetTransform());
}

void WalkNear::OnUpdate() {
	SceneObject* goal = target.Value().Get();
	if (!goal) return EndAction(false);
	StepToward(goal->GetTransform().Position() + randomPoint);
}

void WalkNear::PickSpot(const Transform& goal) {
	Vec3 p = goal.Position() + Random::InsideUnitSphere() * SpreadRadius;
	// With no mesh point in range the raw draw is kept. Whether it can be walked to is then
	// settled by SetDestination in StepToward, which fails the run on a refusal.
	Vec3 spot = Nav::NavMesh::SamplePosition(p, SnapDistance).value_or(p);
	// Local coordinates added as a world offset: exact for an unrotated, unscaled target, which is
	// what the game's walk targets are.
	randomPoint = goal.InverseTransformPoint(spot);
}

} // namespace Engine::Graph::Tasks
