#pragma once
// Walks the owner's navigation agent to a scene object, re-reading the object's position every
// tick so a walking target is followed. Ends with success on arrival, with failure when the target
// is missing or gone or the agent refuses the path. Every end (and a pause) drops the agent's path
// and switches "Walk" off on the animator, so a guest pulled out of the state stands still.

#include "engine/core/SceneObject.h"
#include "game/guests/GraphTasks/WalkTaskBase.h"

namespace Engine::Graph::Tasks {

class Walk : public WalkTaskBase {
public:
	BBParameter<Handle<SceneObject>> target; // required

	explicit Walk(BBParameter<Handle<SceneObject>> target, BBParameter<float> speed = 4.0f,
	              BBParameter<float> keepDistance = 0.1f,
	              BBParameter<Handle<Animator>> overrideAnimator = Handle<Animator>{});
	std::vector<ParameterRef> Parameters() override;
	std::string Info() const override; // "Walk to " and the target

protected:
	void OnExecute() override;
	void OnUpdate() override;
	void OnStop() override { EndWalk(true); }
	void OnPause() override { EndWalk(true); }
};

} // namespace Engine::Graph::Tasks
