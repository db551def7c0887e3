#pragma once
// A road curve through control points, measured by arc length: percent p is the point p × Length()
// metres along it, so followers move at an even speed whatever the spacing of the points. The length
// table samples each segment SamplesPerSegment times; positions between samples come from the exact
// curve, distances from the sampled polyline.
//
// Edit type, closed or points, then call Rebuild(): the curve and its table are cached there and
// nothing reads the point list again until the next Rebuild.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/spline/SplineSpan.h"
#include "engine/spline/SplineTrigger.h"
#include "engine/spline/SplineTypes.h"

namespace Engine::Spl {

class Spline {
public:
	static constexpr int SamplesPerSegment = 100;

	SplineType type = SplineType::CatmullRom;
	bool closed = false; // the last point joins the first
	std::vector<SplinePoint> points;
	std::vector<SplineTrigger> triggers; // fired by followers moving over them

	Spline() = default;
	Spline(SplineType type, std::vector<SplinePoint> points, bool closed = false); // rebuilds

	// Caches the curve and its length table. Fewer than 2 points make an empty spline of length 0
	// (logged as an error): it evaluates to its single point, or the origin, and moves nobody.
	void Rebuild();

	float Length() const { return static_cast<float>(length); } // metres, as of the last Rebuild
	int SegmentCount() const { return static_cast<int>(segments.size()); }
	bool IsClosed() const { return builtClosed; } // as of the last Rebuild

	// The percent of control point `index`, [0, points); 0 with an error line outside that.
	double GetPointPercent(int index) const;
	// Percents are clamped into [0, 1] on an open spline and wrapped into [0, 1) on a closed one.
	double NormalizePercent(double percent) const;

	SplineSample Evaluate(double percent) const;
	glm::vec3 EvaluatePosition(double percent) const;
	// Metres between two percents (either order), along the spline without crossing a closed seam;
	// both are clamped into [0, 1], so (0, 1) is the whole length of a closed loop too.
	float CalculateLength(double from = 0.0, double to = 1.0) const;

	// The percent reached by going `distance` metres from `from` in `dir` (a negative distance goes the
	// other way). Open splines stop at their ends, with `moved` set to the metres really covered; closed
	// ones wrap.
	double Travel(double from, float distance, Direction dir, float* moved = nullptr) const;
	// The same move with everything a follower needs to check what it passed.
	SplineSpan TravelSpan(double from, float distance, Direction dir) const;
	// False when `span`, a move along this spline, passes none of its control points by the bounds
	// of SplineSpan::Crossings; true when it passes one, and whenever it cannot tell cheaply (a move
	// over a closed seam, points edited since the last Rebuild). Node joints sit on control points,
	// so a follower skips looking for them on most moves.
	bool MayPassAPoint(const SplineSpan& span) const;

private:
	// One segment in power form: a + b·t + c·t² + d·t³ for t in [0, 1].
	struct Segment {
		glm::dvec3 a, b, c, d;
		glm::dvec3 normalStart, normalEnd;
	};
	struct Location {
		int segment = 0;
		double t = 0.0;
	};

	Segment MakeCatmullRom(int segment) const;
	Segment MakeBezier(int segment) const;
	const SplinePoint& PointAt(int index) const;    // wraps on closed splines
	glm::dvec3 CatmullRomPosition(int index) const; // extends past open ends
	Location Locate(double percent) const;
	glm::dvec3 PositionAt(Location at) const;
	glm::dvec3 ForwardAt(Location at) const;

	std::vector<Segment> segments;
	std::vector<double> distances; // metres from the start at each sample; SamplesPerSegment per segment, + 1
	double length = 0.0;
	bool builtClosed = false;
	glm::dvec3 lonePoint{0.0}; // where an empty spline evaluates
};

} // namespace Engine::Spl
