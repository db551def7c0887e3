#pragma once
// Swings the owner round a point about the world vertical at `speed` degrees per second until the
// graph moves on: the laundry bubble's idle circling. It never ends by itself.

#include "engine/core/Math.h"
#include "engine/graph/ActionTask.h"

namespace Engine::Graph::Tasks {

class RotateAround : public ActionTask {
public:
	BBParameter<Vec3> vector; // required; the centre, world position
	BBParameter<float> speed; // required; degrees per second
	BBParameter<bool> repeat; // kept for the graphs that set it; the circling repeats anyway

	RotateAround(BBParameter<Vec3> vector, BBParameter<float> speed, BBParameter<bool> repeat = false)
	    : vector(std::move(vector)), speed(std::move(speed)), repeat(std::move(repeat)) {}
	std::vector<ParameterRef> Parameters() override;

protected:
	void OnUpdate() override;
};

} // namespace Engine::Graph::Tasks
