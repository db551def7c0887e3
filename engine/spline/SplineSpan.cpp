#include "engine/spline/SplineSpan.h"

namespace Engine::Spl {

// A lapping move is cut at the seam into wrapped intervals: the first from `from` to the seam, full laps,
// and the last from the seam to `to`. Each bound is a stored percent, never a sum, so a follower that
// stops on a point and starts the next move there sees it in exactly one of the two moves.
std::vector<double> SplineSpan::Crossings(double percent) const {
	std::vector<double> offsets;
	const double p = closed && percent >= 1.0 ? 0.0 : percent;
	const bool forward = dir == Direction::Forward;
	if (!closed || laps == 0) {
		if (forward && p > from && p <= to) offsets.push_back(p - from);
		if (!forward && p >= to && p < from) offsets.push_back(from - p);
		return offsets;
	}
	if (forward) {
		if (p > from) offsets.push_back(p - from);
		for (int lap = 1; lap < laps; ++lap)
			offsets.push_back(lap - from + p);
		if (p <= to) offsets.push_back(laps - from + p);
	} else {
		if (p < from) offsets.push_back(from - p);
		for (int lap = 1; lap < laps; ++lap)
			offsets.push_back(from + lap - p);
		if (p >= to) offsets.push_back(from + laps - p);
	}
	return offsets;
}

} // namespace Engine::Spl
