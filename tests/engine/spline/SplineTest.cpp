#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/spline/Spline.h"
#include "engine/util/Log.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogGuard.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine::Spl;

constexpr double Pi = std::numbers::pi;

std::vector<SplinePoint> Points(std::initializer_list<glm::vec3> positions) {
	std::vector<SplinePoint> points;
	for (glm::vec3 p : positions)
		points.push_back({p});
	return points;
}

Spline CatmullRomCircle(float radius, int count) {
	std::vector<SplinePoint> points;
	for (int i = 0; i < count; ++i) {
		const double a = 2.0 * Pi * i / count;
		points.push_back({{radius * std::cos(a), 0.0f, radius * std::sin(a)}});
	}
	return Spline(SplineType::CatmullRom, points, true);
}

// Four quarter arcs with the usual cubic handle length: within 0.03 % of a true circle.
Spline BezierCircle(float radius) {
	const float k = 0.5522847f * radius;
	std::vector<SplinePoint> points;
	for (int i = 0; i < 4; ++i) {
		const double a = Pi / 2.0 * i;
		const glm::vec3 out{radius * std::cos(a), 0.0f, radius * std::sin(a)};
		const glm::vec3 tangent{-std::sin(a), 0.0f, std::cos(a)};
		points.push_back({out, -k * tangent, k * tangent});
	}
	return Spline(SplineType::Bezier, points, true);
}

// Length and point percents against the shape's exact values. Uneven points on a straight road show that
// percent goes by distance, not by point index.
struct Shape {
	const char* name;
	std::function<Spline()> make;
	double length;
	double lengthTolerance;                            // metres
	std::vector<std::pair<int, double>> pointPercents; // point index, percent
	double percentTolerance;
};

void PrintTo(const Shape& c, std::ostream* os) {
	*os << c.name;
}

// clang-format off
const Shape Shapes[] = {
	{"UnevenStraight",
		[] { return Spline(SplineType::CatmullRom, Points({{0, 0, 0}, {10, 0, 0}, {30, 0, 0}})); },
		30.0, 1e-4, {{0, 0.0}, {1, 1.0 / 3.0}, {2, 1.0}}, 1e-6},
	{"StraightBezierNoHandles",
		[] { return Spline(SplineType::Bezier, Points({{0, 0, 0}, {0, 0, 20}})); },
		20.0, 1e-4, {{0, 0.0}, {1, 1.0}}, 1e-9},
	{"CatmullRomCircle", [] { return CatmullRomCircle(5.0f, 16); },
		2.0 * Pi * 5.0, 0.05, {{0, 0.0}, {4, 0.25}, {8, 0.5}, {13, 0.8125}}, 1e-4},
	{"BezierCircle", [] { return BezierCircle(5.0f); },
		2.0 * Pi * 5.0, 0.01, {{0, 0.0}, {1, 0.25}, {2, 0.5}, {3, 0.75}}, 1e-4},
};
// clang-format on

class ShapeTest : public testing::TestWithParam<Shape> {};

TEST_P(ShapeTest, MeasuresLengthAndPointPercents) {
	const Shape& shape = GetParam();
	const Spline spline = shape.make();
	EXPECT_NEAR(spline.Length(), shape.length, shape.lengthTolerance);
	EXPECT_NEAR(spline.CalculateLength(), shape.length, shape.lengthTolerance);
	EXPECT_NEAR(spline.CalculateLength(0.75, 0.25), shape.length / 2.0, shape.lengthTolerance);
	for (auto [index, percent] : shape.pointPercents)
		EXPECT_NEAR(spline.GetPointPercent(index), percent, shape.percentTolerance) << "point " << index;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, testing::ValuesIn(Shapes),
                         [](const auto& info) { return std::string(info.param.name); });

// Samples by distance: on the uneven road, half way is x = 15 though the middle point is at 10. Ends of
// a handle-less Bezier have no derivative and must still face along the road.
TEST(SplineTest, EvaluatesByDistanceWithUnitFrames) {
	const Spline uneven(SplineType::CatmullRom, Points({{0, 0, 0}, {10, 0, 0}, {30, 0, 0}}));
	for (double percent : {0.1, 0.5, 0.9}) {
		const SplineSample sample = uneven.Evaluate(percent);
		EXPECT_NEAR(sample.position.x, 30.0 * percent, 1e-3) << percent;
		EXPECT_NEAR(glm::distance(sample.forward, glm::vec3(1, 0, 0)), 0.0f, 1e-5f) << percent;
		EXPECT_NEAR(glm::distance(sample.up, glm::vec3(0, 1, 0)), 0.0f, 1e-5f) << percent;
	}
	const Spline bezier(SplineType::Bezier, Points({{0, 0, 0}, {0, 0, 20}}));
	for (double percent : {0.0, 1.0})
		EXPECT_NEAR(glm::distance(bezier.Evaluate(percent).forward, glm::vec3(0, 0, 1)), 0.0f, 1e-5f);

	const Spline circle = BezierCircle(5.0f);
	for (double percent : {0.0, 0.1, 0.6, 0.99}) {
		const SplineSample sample = circle.Evaluate(percent);
		const double angle = 2.0 * Pi * percent; // counter-clockwise from +x, as the points run
		EXPECT_NEAR(glm::length(sample.position), 5.0f, 0.01f) << percent;
		EXPECT_NEAR(sample.position.x, 5.0 * std::cos(angle), 0.02) << percent;
		EXPECT_NEAR(sample.position.z, 5.0 * std::sin(angle), 0.02) << percent;
		EXPECT_NEAR(glm::dot(sample.forward, glm::normalize(sample.position)), 0.0f, 1e-3f) << percent;
		EXPECT_NEAR(glm::length(sample.forward), 1.0f, 1e-5f);
	}
}

struct Move {
	const char* name;
	bool closed;
	double from;
	float distance;
	Direction dir;
	double percent; // expected
	float moved;    // expected
};

// Open road 40 m long; closed loop of 40 m (a square, so the length is exact).
void PrintTo(const Move& c, std::ostream* os) {
	*os << c.name;
}

const Move Moves[] = {
    {"Forward", false, 0.5, 6.0f, Direction::Forward, 0.65, 6.0f},
    {"Backward", false, 0.5, 6.0f, Direction::Backward, 0.35, 6.0f},
    {"NegativeDistanceGoesBack", false, 0.5, -6.0f, Direction::Forward, 0.35, 6.0f},
    {"ClampsAtEnd", false, 0.8, 20.0f, Direction::Forward, 1.0, 8.0f},
    {"ClampsAtStart", false, 0.2, 20.0f, Direction::Backward, 0.0, 8.0f},
    {"WrapsForward", true, 0.9, 8.0f, Direction::Forward, 0.1, 8.0f},
    {"WrapsBackward", true, 0.1, 8.0f, Direction::Backward, 0.9, 8.0f},
    {"WrapsSeveralLaps", true, 0.5, 100.0f, Direction::Forward, 0.0, 100.0f},
};

class TravelTest : public testing::TestWithParam<Move> {};

// Handle-less Bezier segments are straight, so the square's length is exact.
Spline Road(bool closed) {
	if (closed)
		return Spline(SplineType::Bezier, Points({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}), true);
	return Spline(SplineType::CatmullRom, Points({{0, 0, 0}, {20, 0, 0}, {40, 0, 0}}));
}

TEST_P(TravelTest, TravelsByDistance) {
	const Move& move = GetParam();
	const Spline road = Road(move.closed);
	float moved = -1.0f;
	EXPECT_NEAR(road.Travel(move.from, move.distance, move.dir, &moved), move.percent, 1e-5);
	EXPECT_NEAR(moved, move.moved, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Moves, TravelTest, testing::ValuesIn(Moves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SplineTest, TooFewPointsMakeAnInertSpline) {
	Engine::LogCapture log;
	const Spline lone(SplineType::CatmullRom, Points({{3, 4, 5}}));
	Engine::ExpectLog(Engine::LogLevel::Error, "Spline needs at least 2 points, has 1");
	EXPECT_EQ(lone.Length(), 0.0f);
	EXPECT_EQ(lone.EvaluatePosition(0.5), glm::vec3(3, 4, 5));
	float moved = -1.0f;
	EXPECT_EQ(lone.Travel(0.0, 5.0f, Direction::Forward, &moved), 0.0);
	EXPECT_EQ(moved, 0.0f);
}

} // namespace
