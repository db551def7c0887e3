#pragma once
// Keeps a yard guard or an idle police officer strolling: sends the owner's navigation agent to a
// random mesh point between minWanderDistance and maxWanderDistance away, and to a new one on
// arrival (with `repeat`) or when it has been stuck for 3 s. Ends with success on arrival only
// without `repeat`. Every end (and a pause) drops the agent's path; no animation flag is touched.
//
// Stuck means moving less than 0.1 m since the previous tick, however long the tick: a guard at
// 4 m/s and 60 frames a second also counts as stuck and so turns to a new goal every 3 s.

#include "engine/core/Math.h"
#include "engine/graph/ActionTask.h"
#include "engine/nav/NavAgent.h"

namespace Engine::Graph::Tasks {

class WanderGuard : public ActionTaskOf<Nav::NavAgent> {
public:
	static constexpr float StuckStep = 0.1f;    // metres per tick below which the guard is stuck
	static constexpr float StuckSeconds = 3.0f; // stuck time after which it picks a new goal

	BBParameter<float> speed;             // metres per second given to the agent
	BBParameter<float> keepDistance;      // metres added to the agent's stopping distance
	BBParameter<float> minWanderDistance; // metres; clamped to 0.01..maxWanderDistance
	BBParameter<float> maxWanderDistance; // metres; raised to the lower bound when below it
	bool repeat = true;                   // not a graph parameter: fixed when the graph is written

	explicit WanderGuard(BBParameter<float> speed = 4.0f, BBParameter<float> keepDistance = 0.1f,
	                     BBParameter<float> minWanderDistance = 5.0f,
	                     BBParameter<float> maxWanderDistance = 20.0f, bool repeat = true);
	std::vector<ParameterRef> Parameters() override;

protected:
	void OnExecute() override;
	void OnUpdate() override;
	void OnStop() override { ClearPath(); }
	void OnPause() override { ClearPath(); }

private:
	// Sends the agent to a fresh wander goal; when no mesh point is near the draw, the old path
	// stays and the stuck rule (or arrival) tries again.
	void PickGoal();
	void ClearPath();
	bool Arrived() const;
	float timeStuck = 0.0f; // seconds
	Vec3 lastPosition;      // the agent's position at the previous tick
};

// The point a wander goal is sought near: from `from`, a random point of the ball whose radius is
// the upper bound, drawn again while nearer than the lower bound (bounds as the fields above say).
// After MaxDraws misses it takes a point at exactly the upper bound in a random direction, so
// equal or crossed bounds, where a ball draw can all but never qualify, still return.
struct WanderBounds {
	float lower;
	float upper;
};
WanderBounds WanderBoundsFor(float minWanderDistance, float maxWanderDistance);
Vec3 WanderCandidate(Vec3 from, float minWanderDistance, float maxWanderDistance);
inline constexpr int WanderMaxDraws = 30;

} // namespace Engine::Graph::Tasks
