/*
 * Draws a flat offset, adds it to the point and ends within the same call.
 */
#include "game/guests/GraphTasks/RandomOffset.h"

#include "engine/core/Random.h"
#include "engine/util/Log.h"

namespace Engine::Graph::Tasks {

Vec3 OffsetFor(Vec3 r, float radius, float innerRadius) {
	// For r = (0.6, 0, 0) and innerRadius 1 the sum is 1.6 long: radius 1 cuts it to 1, radius 2
	// leaves it.
	return ClampMagnitude(r + r.Normalized() * innerRadius, radius);
}

std::vector<ParameterRef> RandomOffset::Parameters() {
	return {{"vector", &vector}, {"radius", &radius}, {"innerRadius", &innerRadius}};
}

void RandomOffset::OnExecute() {
	const Vec2 disc = Random::InsideUnitCircle();
	// The disc's y becomes world z, so the point keeps its height.
	const Vec3 r{disc.x, 0.0f, disc.y};
	const Vec3 offset = OffsetFor(r, radius.Value(), innerRadius.Value());
	const Vec3 old = vector.Value();
	Log::Info(std::string(LogPrefix) + ToString(r) + " / " + ToString(offset) + " / " + ToString(old) +
	          " / " + ToString(old + offset));
	vector.SetValue(old + offset);
	EndAction(true);
}

} // namespace Engine::Graph::Tasks
