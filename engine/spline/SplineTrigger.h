#pragma once
// A named point on a spline that calls back when a follower runs over it.

#include <functional>
#include <string>

#include "engine/spline/SplineTypes.h"

namespace Engine::Spl {

class SplineTravel;

struct SplineTrigger {
	double position = 0.0; // percent, [0, 1]
	TriggerDirection dir = TriggerDirection::Both;
	std::string name;
	// Called with the follower that crossed, during its move. A callback may change the follower's speed
	// or direction; placing it elsewhere (SetPercent, SetSpline) ends that follower's update there.
	std::function<void(SplineTravel&)> onCross;
};

} // namespace Engine::Spl
