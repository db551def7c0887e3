#pragma once
// Moves a point by a random horizontal offset and ends at once: a guest waiting in its room picks
// somewhere else to stand. The offset is a draw r of the unit disc pushed out by innerRadius along
// itself and cut to `radius`, so with innerRadius > 0 it never lands right on the old point. Logs
// each draw ("Random Offset:" r / offset / old point / new point).

#include "engine/core/Math.h"
#include "engine/graph/ActionTask.h"

namespace Engine::Graph::Tasks {

class RandomOffset : public ActionTask {
public:
	static constexpr const char* LogPrefix = "Random Offset:";

	BBParameter<Vec3> vector;       // required; read and written (bind it to move a variable)
	BBParameter<float> radius;      // metres, the longest offset
	BBParameter<float> innerRadius; // metres added along the draw

	explicit RandomOffset(BBParameter<Vec3> vector, BBParameter<float> radius = 1.0f,
	                      BBParameter<float> innerRadius = 0.0f)
	    : vector(std::move(vector)), radius(std::move(radius)), innerRadius(std::move(innerRadius)) {}
	std::vector<ParameterRef> Parameters() override;

protected:
	void OnExecute() override;
};

// The offset for a disc draw r: r + r̂ × innerRadius, shortened to `radius` when longer; a zero r
// gives r itself.
Vec3 OffsetFor(Vec3 r, float radius, float innerRadius);

} // namespace Engine::Graph::Tasks
