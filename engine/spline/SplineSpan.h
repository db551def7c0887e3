#pragma once
// One move along a spline, as Spline::TravelSpan makes it. Node and trigger checks ask it where it
// passed a given percent, so every crossing is judged against the exact percents the follower stores.

#include <vector>

#include "engine/spline/SplineTypes.h"

namespace Engine::Spl {

struct SplineSpan {
	double from = 0.0; // percent at the start, as stored
	double to = 0.0;   // percent at the end before a closed spline's 1 is folded onto 0
	Direction dir = Direction::Forward;
	bool closed = false;
	int laps = 0;         // times a closed spline's seam (percent 0) was passed from the other side
	float moved = 0.0f;   // metres actually travelled
	bool clamped = false; // stopped at an open end before spending the whole distance

	// Travel offsets, in fractions of the spline's length from `from`, at which the move passes
	// `percent`, in travel order (several on a closed spline lapped in one move). The start is
	// excluded and the end included, so a point the follower stops on counts in that move only.
	std::vector<double> Crossings(double percent) const;
};

} // namespace Engine::Spl
