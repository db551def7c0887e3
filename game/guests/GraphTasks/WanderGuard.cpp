/*
 * Sends the agent from one random goal to the next. Execute sets the speed and picks the first
 * goal; each tick then asks for a new one on arrival or after too long without real movement. A
 * goal is drawn as a free point in space first and only then moved onto the mesh, so a pick can
 * come to nothing, and the tick's two rules are what bring the next try.
 */
#include "game/guests/GraphTasks/WanderGuard.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"

namespace Engine::Graph::Tasks {

namespace {
constexpr float LeastWanderDistance = 0.01f;
// Guards wander the open ground and the jump links, never the areas marked off for other uses.
constexpr uint32_t WanderAreas =
    Nav::NavArea::Mask(Nav::NavArea::Walkable) | Nav::NavArea::Mask(Nav::NavArea::Jump);
} // namespace

WanderBounds WanderBoundsFor(float minWanderDistance, float maxWanderDistance) {
	// With 5 and 20 the bounds are 5 and 20; with a minimum of 25 and a maximum of 20 both become
	// 20.
	float lower = Clamp(minWanderDistance, LeastWanderDistance, maxWanderDistance);
	return {lower, std::max(maxWanderDistance, lower)};
}

Vec3 WanderCandidate(Vec3 from, float minWanderDistance, float maxWanderDistance) {
	const WanderBounds b = WanderBoundsFor(minWanderDistance, maxWanderDistance);
	// The cap on draws keeps the loop finite. With both bounds at 20 a draw would have to land
	// right on the ball's surface, so the fallback after the loop supplies the point.
	for (int draw = 0; draw < WanderMaxDraws; ++draw) {
		Vec3 candidate = from + Random::InsideUnitSphere() * b.upper;
		if (Distance(candidate, from) >= b.lower) return candidate;
	}
	return from + Random::OnUnitSphere() * b.upper;
}

WanderGuard::WanderGuard(BBParameter<float> speed, BBParameter<float> keepDistance,
                         BBParameter<float> minWanderDistance, BBParameter<float> maxWanderDistance,
                         bool repeat)
    : speed(std::move(speed)), keepDistance(std::move(keepDistance)),
      minWanderDistance(std::move(minWanderDistance)), maxWanderDistance(std::move(maxWanderDistance)),
      repeat(repeat) {}

std::vector<ParameterRef> WanderGuard::Parameters() {
	return {{"speed", &speed},
	        {"keepDistance", &keepDistance},
	        {"minWanderDistance", &minWanderDistance},
	        {"maxWanderDistance", &maxWanderDistance}};
}

void WanderGuard::OnExecute() {
	Agent().speed = speed.Value();
	PickGoal();
}

void WanderGuard::OnUpdate() {
	if (Arrived()) {
		// Without repeat the run ends before the stuck rule is reached; with it, the same tick
		// goes on to the stuck test after the new goal is picked.
		if (!repeat) return EndAction(true);
		PickGoal();
	}
	const Vec3 position = Agent().GetTransform().Position();
	// At 4 m/s a tick of 1/60 s covers about 0.067 m and adds to the timer, while a tick of 1/30 s
	// covers about 0.133 m and clears it.
	if (Distance(position, lastPosition) < StuckStep) {
		timeStuck += Time::DeltaTime();
		if (timeStuck > StuckSeconds) {
			PickGoal();
			timeStuck = 0.0f;
		}
	} else {
		timeStuck = 0.0f;
	}
	// Stored on every tick that gets here, so the test measures one tick's step and not the drift
	// since the guard first slowed down.
	lastPosition = position;
}

void WanderGuard::PickGoal() {
	const Nav::NavAgent& agent = Agent();
	Vec3 from = agent.GetTransform().Position();
	Vec3 candidate = WanderCandidate(from, minWanderDistance.Value(), maxWanderDistance.Value());
	// The search radius follows the agent's size: 4 m for an agent 2 m tall. The wander bounds
	// apply to the draw, so the mesh point can lie that much nearer or farther.
	if (auto goal = Nav::NavMesh::SamplePosition(candidate, agent.height * 2.0f, WanderAreas))
		Agent().SetDestination(*goal);
}

void WanderGuard::ClearPath() {
	if (Agent().GetObject().ActiveInHierarchy()) Agent().ResetPath();
}

bool WanderGuard::Arrived() const {
	// A goal whose path is still being searched does not count as reached, whatever the remaining
	// distance says.
	return !Agent().PathPending() &&
	       Agent().RemainingDistance() <= Agent().stoppingDistance + keepDistance.Value();
}

} // namespace Engine::Graph::Tasks
