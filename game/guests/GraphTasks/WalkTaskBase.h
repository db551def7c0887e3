#pragma once
// What the three walking tasks share: the speed, reach and animator parameters, the goal last sent
// to the navigation agent, the "Walk" animation flag and the arrival test. A subclass decides where
// the goal is; StepToward does one tick of walking there.
//
// Arrived: no path is being searched and the agent's remaining path is at most its stopping
// distance plus keepDistance. A goal is sent again only when it moved (squared distance 1e-10 or
// more), so a target standing still costs no path search per frame.

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/graph/ActionTask.h"
#include "engine/nav/NavAgent.h"

namespace Engine::Graph::Tasks {

class WalkTaskBase : public ActionTaskOf<Nav::NavAgent> {
public:
	static constexpr float SameGoalSqrDistance = 1e-10f;
	static constexpr const char* WalkParameter = "Walk";

	BBParameter<float> speed;                       // metres per second given to the agent
	BBParameter<float> keepDistance;                // metres added to the agent's stopping distance
	BBParameter<Handle<Animator>> overrideAnimator; // null: the agent object's own animator

protected:
	WalkTaskBase(BBParameter<float> speed, BBParameter<float> keepDistance,
	             BBParameter<Handle<Animator>> overrideAnimator);
	void AddWalkParameters(std::vector<ParameterRef>& out);

	// Sets the agent's speed; true (and the run has ended with success) when `goal` is already in
	// reach in a straight line, else switches "Walk" on.
	bool BeginWalk(Vec3 goal);
	// Sends `goal` when it is new, then ends the run: failure when the agent refuses it, success
	// on arrival.
	void StepToward(Vec3 goal);
	// Forgets the goal and switches "Walk" off; with clearPath, also drops the agent's path while
	// its object is active.
	void EndWalk(bool clearPath);

	float Reach() const; // the agent's stopping distance plus keepDistance
	bool Arrived() const;

private:
	void SetWalking(bool value);
	std::optional<Vec3> lastRequest; // the last goal sent to the agent
};

} // namespace Engine::Graph::Tasks
