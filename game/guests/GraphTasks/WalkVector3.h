#pragma once
// Walks the owner's navigation agent to a point, re-read every tick, so a queue place that moves
// up (a bound "QueuePoint") sends the guest on at once. Ends with success on arrival and with
// failure when the agent refuses the path. An interrupted WalkVector3 switches "Walk" off but
// leaves the agent's path alone: a guest told to move up the queue keeps walking to its place
// while the graph reacts to the next event.

#include "game/guests/GraphTasks/WalkTaskBase.h"

namespace Engine::Graph::Tasks {

class WalkVector3 : public WalkTaskBase {
public:
	BBParameter<Vec3> target; // required; world position

	explicit WalkVector3(BBParameter<Vec3> target, BBParameter<float> speed = 4.0f,
	                     BBParameter<float> keepDistance = 0.1f,
	                     BBParameter<Handle<Animator>> overrideAnimator = Handle<Animator>{});
	std::vector<ParameterRef> Parameters() override;
	std::string Info() const override; // "Walk to " and the point

protected:
	void OnExecute() override { BeginWalk(target.Value()); }
	void OnUpdate() override { StepToward(target.Value()); }
	void OnStop() override { EndWalk(false); }
	void OnPause() override { EndWalk(false); }
};

} // namespace Engine::Graph::Tasks
