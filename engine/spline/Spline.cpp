#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/util/Log.h"

namespace Engine::Spl {

namespace {

// A follower asked to run this many laps in one move has a broken speed; bounding it keeps the lap
// count in range of an int.
constexpr double MaxLaps = 1.0e6;
constexpr double TinyLength = 1.0e-9; // metres; a derivative this short has no direction

glm::dvec3 ToDouble(glm::vec3 v) {
	return glm::dvec3(v);
}

} // namespace

Spline::Spline(SplineType type, std::vector<SplinePoint> points, bool closed)
    : type(type), closed(closed), points(std::move(points)) {
	Rebuild();
}

// The table holds the distance from the start at every sample; a percent turns into a distance, a
// binary search finds the sample interval, and the fraction within it becomes the curve parameter.
void Spline::Rebuild() {
	segments.clear();
	distances.clear();
	length = 0.0;
	builtClosed = closed;
	lonePoint = points.empty() ? glm::dvec3(0.0) : ToDouble(points.front().position);
	if (points.size() < 2) {
		Log::Error("Spline needs at least 2 points, has " + std::to_string(points.size()));
		return;
	}
	const int count = static_cast<int>(points.size()) - (closed ? 0 : 1);
	for (int i = 0; i < count; ++i)
		segments.push_back(type == SplineType::Bezier ? MakeBezier(i) : MakeCatmullRom(i));

	distances.reserve(segments.size() * SamplesPerSegment + 1);
	distances.push_back(0.0);
	glm::dvec3 previous = PositionAt({0, 0.0});
	for (int i = 0; i < count; ++i) {
		for (int j = 1; j <= SamplesPerSegment; ++j) {
			const glm::dvec3 here = PositionAt({i, static_cast<double>(j) / SamplesPerSegment});
			length += glm::distance(previous, here);
			distances.push_back(length);
			previous = here;
		}
	}
}

const SplinePoint& Spline::PointAt(int index) const {
	const int n = static_cast<int>(points.size());
	return points[static_cast<size_t>(((index % n) + n) % n)];
}

// Open ends get a mirrored phantom point, so the curve leaves its first point heading for the second.
glm::dvec3 Spline::CatmullRomPosition(int index) const {
	const int n = static_cast<int>(points.size());
	if (closed || (index >= 0 && index < n)) return ToDouble(PointAt(index).position);
	if (index < 0) return 2.0 * ToDouble(points[0].position) - ToDouble(points[1].position);
	return 2.0 * ToDouble(points[static_cast<size_t>(n - 1)].position) -
	       ToDouble(points[static_cast<size_t>(n - 2)].position);
}

Spline::Segment Spline::MakeCatmullRom(int segment) const {
	const glm::dvec3 p0 = CatmullRomPosition(segment - 1), p1 = CatmullRomPosition(segment);
	const glm::dvec3 p2 = CatmullRomPosition(segment + 1), p3 = CatmullRomPosition(segment + 2);
	return {p1,
	        0.5 * (p2 - p0),
	        0.5 * (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3),
	        0.5 * (-p0 + 3.0 * p1 - 3.0 * p2 + p3),
	        ToDouble(PointAt(segment).normal),
	        ToDouble(PointAt(segment + 1).normal)};
}

Spline::Segment Spline::MakeBezier(int segment) const {
	const SplinePoint& start = PointAt(segment);
	const SplinePoint& end = PointAt(segment + 1);
	const glm::dvec3 b0 = ToDouble(start.position), b3 = ToDouble(end.position);
	const glm::dvec3 b1 = b0 + ToDouble(start.tangentOut), b2 = b3 + ToDouble(end.tangentIn);
	return {b0,
	        3.0 * (b1 - b0),
	        3.0 * (b0 - 2.0 * b1 + b2),
	        -b0 + 3.0 * b1 - 3.0 * b2 + b3,
	        ToDouble(start.normal),
	        ToDouble(end.normal)};
}

double Spline::GetPointPercent(int index) const {
	const int last = segments.empty() ? 0 : static_cast<int>(segments.size()) - (builtClosed ? 1 : 0);
	if (index < 0 || index > last || segments.empty()) {
		Log::Error("Spline has no point " + std::to_string(index));
		return 0.0;
	}
	return distances[static_cast<size_t>(index) * SamplesPerSegment] / length;
}

// The points' percents never fall along the spline, so the first one past the start of a forward
// move (at or past the end of a backward one) is found by halving; the move passes a point only if
// that one lies within it. Only for points whose percents all lie below 1, none folded onto the seam.
bool Spline::MayPassAPoint(const SplineSpan& span) const {
	const int count = static_cast<int>(segments.size()) + (builtClosed ? 0 : 1);
	if (segments.empty() || span.laps != 0 || span.closed != builtClosed ||
	    static_cast<int>(points.size()) != count)
		return true;
	if (span.from == span.to) return false;
	// GetPointPercent without its range check: every index below is a built point.
	const auto percentOf = [this](int index) {
		return distances[static_cast<size_t>(index) * SamplesPerSegment] / length;
	};
	if (builtClosed && percentOf(count - 1) >= 1.0) return true;
	const bool forward = span.dir == Direction::Forward;
	int low = 0, high = count;
	while (low < high) {
		const int mid = (low + high) / 2;
		const double p = percentOf(mid);
		if (forward ? p > span.from : p >= span.to)
			high = mid;
		else
			low = mid + 1;
	}
	if (low == count) return false;
	const double p = percentOf(low);
	return forward ? p <= span.to : p < span.from;
}

double Spline::NormalizePercent(double percent) const {
	if (std::isnan(percent)) return 0.0;
	if (!builtClosed) return std::clamp(percent, 0.0, 1.0);
	const double wrapped = percent - std::floor(percent);
	return wrapped >= 1.0 ? 0.0 : wrapped;
}

Spline::Location Spline::Locate(double percent) const {
	const double at = std::clamp(percent, 0.0, 1.0) * length;
	const auto above = std::upper_bound(distances.begin(), distances.end(), at);
	const auto last = static_cast<std::ptrdiff_t>(distances.size()) - 2;
	const auto sample = std::clamp<std::ptrdiff_t>(above - distances.begin() - 1, 0, last);
	const double start = distances[static_cast<size_t>(sample)];
	const double span = distances[static_cast<size_t>(sample) + 1] - start;
	const double fraction = span > 0.0 ? std::clamp((at - start) / span, 0.0, 1.0) : 0.0;
	return {static_cast<int>(sample / SamplesPerSegment),
	        (static_cast<double>(sample % SamplesPerSegment) + fraction) / SamplesPerSegment};
}

glm::dvec3 Spline::PositionAt(Location at) const {
	const Segment& s = segments[static_cast<size_t>(at.segment)];
	return s.a + at.t * (s.b + at.t * (s.c + at.t * s.d));
}

// Bezier handles of zero length leave the curve with no derivative at its ends; the chord of a short
// step along the curve gives the heading there instead.
glm::dvec3 Spline::ForwardAt(Location at) const {
	const Segment& s = segments[static_cast<size_t>(at.segment)];
	const glm::dvec3 derivative = s.b + at.t * (2.0 * s.c + at.t * 3.0 * s.d);
	if (glm::length(derivative) > TinyLength) return glm::normalize(derivative);
	constexpr double Step = 1.0e-3;
	const glm::dvec3 chord = PositionAt({at.segment, std::min(at.t + Step, 1.0)}) -
	                         PositionAt({at.segment, std::max(at.t - Step, 0.0)});
	return glm::length(chord) > TinyLength ? glm::normalize(chord) : glm::dvec3(0.0, 0.0, 1.0);
}

SplineSample Spline::Evaluate(double percent) const {
	SplineSample sample;
	sample.percent = NormalizePercent(percent);
	if (segments.empty()) {
		sample.position = glm::vec3(lonePoint);
		return sample;
	}
	const Location at = Locate(sample.percent);
	const Segment& s = segments[static_cast<size_t>(at.segment)];
	const glm::dvec3 forward = ForwardAt(at);
	const glm::dvec3 normal = glm::mix(s.normalStart, s.normalEnd, at.t);
	glm::dvec3 up = normal - glm::dot(normal, forward) * forward;
	if (glm::length(up) <= TinyLength) up = glm::cross(forward, glm::dvec3(1.0, 0.0, 0.0));
	if (glm::length(up) <= TinyLength) up = glm::cross(forward, glm::dvec3(0.0, 0.0, 1.0));
	sample.position = glm::vec3(PositionAt(at));
	sample.forward = glm::vec3(forward);
	sample.up = glm::vec3(glm::normalize(up));
	return sample;
}

glm::vec3 Spline::EvaluatePosition(double percent) const {
	if (segments.empty()) return glm::vec3(lonePoint);
	return glm::vec3(PositionAt(Locate(NormalizePercent(percent))));
}

float Spline::CalculateLength(double from, double to) const {
	const double a = std::clamp(from, 0.0, 1.0), b = std::clamp(to, 0.0, 1.0);
	return static_cast<float>(std::abs(b - a) * length);
}

double Spline::Travel(double from, float distance, Direction dir, float* moved) const {
	const SplineSpan span = TravelSpan(from, distance, dir);
	if (moved) *moved = span.moved;
	return NormalizePercent(span.to);
}

// Percent is distance over length, so a move is a shift in percent; all the work is at the ends.
SplineSpan Spline::TravelSpan(double from, float distance, Direction dir) const {
	SplineSpan span;
	span.closed = builtClosed;
	span.dir = distance < 0.0f ? Reversed(dir) : dir;
	span.from = span.to = NormalizePercent(from);
	const double metres = std::abs(static_cast<double>(distance));
	if (length <= 0.0 || metres == 0.0 || std::isnan(metres)) return span;
	const double sign = span.dir == Direction::Forward ? 1.0 : -1.0;
	const double target = span.from + sign * std::min(metres / length, MaxLaps);
	if (!builtClosed) {
		span.to = std::clamp(target, 0.0, 1.0);
		span.clamped = span.to != target;
		span.moved = span.clamped ? static_cast<float>(std::abs(span.to - span.from) * length)
		                          : static_cast<float>(metres);
		return span;
	}
	const double turns = std::floor(target);
	span.laps = static_cast<int>(std::abs(turns));
	span.to = target - turns;
	span.moved = static_cast<float>(metres);
	return span;
}

} // namespace Engine::Spl
