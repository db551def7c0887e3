#pragma once
// Turns the owner about the vertical only, to face (vector.x, its own height, vector.z), over
// `time` seconds: a receptionist or officer turns toward someone without tilting. Ends with success
// when the turn completes.

#include "engine/core/Math.h"
#include "game/guests/GraphTasks/TweenTask.h"

namespace Engine::Graph::Tasks {

class DOLookAtXZ : public TweenTask {
public:
	BBParameter<Vec3> vector; // required; world point to face
	BBParameter<float> time;  // seconds

	explicit DOLookAtXZ(BBParameter<Vec3> vector, BBParameter<float> time = 0.5f)
	    : vector(std::move(vector)), time(std::move(time)) {}
	std::vector<ParameterRef> Parameters() override { return {{"vector", &vector}, {"time", &time}}; }
	std::string Info() const override; // "DO Look At XZ " and the point

protected:
	void OnExecute() override;
};

} // namespace Engine::Graph::Tasks
