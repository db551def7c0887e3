/*
 * Moves a follower between roads by distance rather than percent, since the same percent is a
 * different length on each road. The run past the old joint is measured, then travelled from the
 * new one.
 */
#include "game/guests/CarSystem/SplineSwitch.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/spline/SplineComputer.h"

using namespace Engine;
using namespace Engine::Spl;

namespace CarSystem {

void SwitchSpline(SplineFollower& follower, const SplineNode::Connection& from,
                  const SplineNode::Connection& to) {
	SplineComputer* fromRoad = from.spline.Get();
	SplineComputer* toRoad = to.spline.Get();
	if (!fromRoad || !toRoad) return;
	const double fromPercent = fromRoad->GetPointPercent(from.pointIndex);
	// Read before the rebuild, while the percent still refers to the old road.
	const double now = follower.Percent();
	const float runPast = fromRoad->CalculateLength(std::min(fromPercent, now), std::max(fromPercent, now));

	follower.spline = to.spline;
	follower.Rebuild();
	const double toPercent = toRoad->GetPointPercent(to.pointIndex);
	const Vec3 fromForward = FromGlm(fromRoad->Evaluate(fromPercent).forward);
	const Vec3 toForward = FromGlm(toRoad->Evaluate(toPercent).forward);
	// Turned before Travel, which uses this direction. Forwards of (0,0,1) and (0,0,-1) give -1
	// and reverse it; perpendicular roads give 0 and keep it.
	if (Dot(fromForward, toForward) < 0.0f) follower.direction = Reversed(follower.direction);
	follower.SetPercent(toRoad->Travel(toPercent, runPast, follower.direction), false);
}

int CurrentConnection(const SplineNode& node, const SplineFollower& follower, int pointIndex) {
	for (size_t c = 0; c < node.connections.size(); ++c) {
		const auto& joint = node.connections[c];
		// Two dead handles would compare equal, so the joint's road is tested first.
		if (joint.spline.Get() && joint.spline.Get() == follower.spline.Get() &&
		    joint.pointIndex == pointIndex)
			return static_cast<int>(c);
	}
	return 0;
}

} // namespace CarSystem
