#pragma once
// Turns the owner to face a point over `time` seconds (free axes, world up), ending with success
// when the turn completes. Stopping the run mid-turn leaves the owner where it got to.

#include "engine/core/Math.h"
#include "game/guests/GraphTasks/TweenTask.h"

namespace Engine::Graph::Tasks {

class DOLookAt : public TweenTask {
public:
	BBParameter<Vec3> vector; // required; world point to face
	BBParameter<float> time;  // seconds

	explicit DOLookAt(BBParameter<Vec3> vector, BBParameter<float> time = 0.5f)
	    : vector(std::move(vector)), time(std::move(time)) {}
	std::vector<ParameterRef> Parameters() override { return {{"vector", &vector}, {"time", &time}}; }

protected:
	void OnExecute() override;
};

} // namespace Engine::Graph::Tasks
