/*
 * Drives spline components inside a test runtime and checks where followers end up and which
 * events they raise. A typical test builds a road, places a car on it by distance, runs the
 * runtime for some seconds, then compares position, facing and recorded events with values worked
 * out from speed times time. Listeners may change the scene in the middle of a move, by switching
 * the car to another road or destroying the one it is on. The fixture owns the runtime, so each
 * test starts with its own.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineNode.h"
#include "engine/spline/SplineSystem.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;
using namespace Engine::Spl;

constexpr float Tolerance = 1e-3f;

// Roads of 40 m with points every 10 m; a car follows them.
class SplineComponentTest : public testing::Test {
protected:
	// A logged error fails the test even when its own checks pass.
	void TearDown() override { EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0); }

	// Five points give four steps: with a 10 m step the road is 40 m long and point 4 is its end.
	// Rebuild comes after the points are filled in, and callers that add triggers later call it
	// again.
	SplineComputer& MakeRoad(const std::string& name, Vec3 start, Vec3 step) {
		auto& road = rt.Create(name).AddComponent<SplineComputer>();
		for (int i = 0; i < 5; ++i)
			road.points.push_back({ToGlm(start + step * static_cast<float>(i))});
		road.Rebuild();
		return road;
	}

	// The spline is set before SetPercent, because a percent means a share of that road's length:
	// 30 m on a 40 m road is 0.75. The sign of speed also sets the direction of travel.
	SplineFollower& MakeCar(SplineComputer& road, float startMetres, float speed) {
		auto& car = rt.Create("Car").AddComponent<SplineFollower>();
		car.spline = HandleOf(road);
		car.SetFollowSpeed(speed);
		car.SetPercent(startMetres / road.Length());
		return car;
	}

	static Vec3 PositionOf(const SplineFollower& car) { return car.GetTransform().Position(); }

	void ExpectNear(Vec3 actual, Vec3 expected) {
		EXPECT_NEAR(actual.x, expected.x, Tolerance);
		EXPECT_NEAR(actual.y, expected.y, Tolerance);
		EXPECT_NEAR(actual.z, expected.z, Tolerance);
	}

	TestRuntime rt;
};

struct DriveCase {
	const char* name;
	float speed;
	bool assignBackward; // direction assigned after the speed
	float expectedX;     // after one second from x = 20
	float facingX;       // the car's forward
};

void PrintTo(const DriveCase& c, std::ostream* os) {
	*os << c.name;
}

const DriveCase DriveCases[] = {
    {"PositiveSpeedDrivesForward", 5.0f, false, 25.0f, 1.0f},
    {"NegativeSpeedBacksUp", -5.0f, false, 15.0f, -1.0f},
    {"AssignedDirectionTurnsRound", 5.0f, true, 15.0f, -1.0f},
};

class DriveTest : public SplineComponentTest, public testing::WithParamInterface<DriveCase> {};

TEST_P(DriveTest, MovesSpeedTimesTimeAndFacesItsWay) {
	const DriveCase& c = GetParam();
	SplineFollower& car = MakeCar(MakeRoad("Road", {0, 0, 0}, {10, 0, 0}), 20.0f, c.speed);
	// Must follow MakeCar, whose SetFollowSpeed would overwrite the direction. At speed 5 the car
	// then goes from x = 20 to 15, while FollowSpeed still returns 5.
	if (c.assignBackward) car.direction = Direction::Backward;
	rt.RunSeconds(1.0f);
	ExpectNear(PositionOf(car), {c.expectedX, 0, 0});
	ExpectNear(car.GetTransform().Forward(), {c.facingX, 0, 0});
	EXPECT_FLOAT_EQ(car.FollowSpeed(), c.speed);
}

INSTANTIATE_TEST_SUITE_P(Speeds, DriveTest, testing::ValuesIn(DriveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplineComponentTest, LocalPointsFollowTheRoadObjectAndShowInTheDebugLines) {
	SceneObject& placed = rt.Create("LocalRoad", {0, 0, 100});
	auto& road = placed.AddComponent<SplineComputer>();
	// Points are relative to the road's object at z = 100, so half way along these 10 m is (5, 0,
	// 100). The car's position is checked without running a frame: placing it is enough.
	road.pointSpace = Space::Self;
	road.points = {{{0, 0, 0}}, {{10, 0, 0}}};
	road.Rebuild();
	SplineFollower& car = MakeCar(road, 5.0f, 0.0f);
	ExpectNear(PositionOf(car), {5, 0, 100});

	const auto lines = SplineSystem::Current().DebugPolylines();
	ASSERT_EQ(lines.size(), 1u);
	// Two points make one segment, and the extra sample closes it, so both road ends appear in the
	// line.
	ASSERT_EQ(lines[0].size(), static_cast<size_t>(SplineSystem::DebugSamplesPerSegment + 1));
	ExpectNear(lines[0].front(), {0, 0, 100});
	ExpectNear(lines[0].back(), {10, 0, 100});
}

// Road A runs along +x and ends at a junction where road B starts along +z.
TEST_F(SplineComponentTest, JunctionIsReportedOnceAndTheSwitchCarriesOnAlongTheNewRoad) {
	SplineComputer& a = MakeRoad("A", {0, 0, 0}, {10, 0, 0});
	SplineComputer& b = MakeRoad("B", {40, 0, 0}, {0, 0, 10});
	auto& junction = rt.Create("Junction").AddComponent<SplineNode>();
	junction.connections = {{HandleOf(a), 4}, {HandleOf(b), 0}};
	junction.Refresh();
	junction.SetEnabled(false); // registering happens on enable: make sure it does
	junction.SetEnabled(true);

	// The car has 10 m left on A, reaches the junction after one second and spends the other
	// second on B, ending at z = 10.
	SplineFollower& car = MakeCar(a, 30.0f, 10.0f);
	std::vector<std::string> events;
	car.onNode.AddListener([&](const std::vector<NodeHit>& hits) {
		for (const NodeHit& hit : hits) {
			SplineNode* node = SplineSystem::Current().FindJunction(hit.node);
			ASSERT_EQ(node, &junction);
			// Compared before the switch below, while the car is still on the road that the hit's
			// connection refers to.
			EXPECT_EQ(node->connections[static_cast<size_t>(hit.connection)].spline.Get(), car.spline.Get());
			events.push_back(node->Object().Name() + "@" + std::to_string(hit.pointIndex));
		}
		// Road first, then percent, so that 0 means the start of B. Since the car has left A by
		// then, no "end A" event is expected.
		car.spline = HandleOf(b);
		car.SetPercent(0.0);
	});
	car.onEndReached.AddListener(
	    [&](SplineComputer& road) { events.push_back("end " + road.Object().Name()); });

	rt.RunSeconds(2.0f);
	EXPECT_EQ(events, (std::vector<std::string>{"Junction@4"}));
	ExpectNear(PositionOf(car), {40, 0, 10});
	ExpectNear(car.GetTransform().Forward(), {0, 0, 1});
}

TEST_F(SplineComponentTest, EndIsReachedOnceAndLeftAfterReversal) {
	SplineComputer& road = MakeRoad("Road", {0, 0, 0}, {10, 0, 0});
	SplineFollower& car = MakeCar(road, 30.0f, 10.0f);
	std::vector<SplineComputer*> ends;
	car.onEndReached.AddListener([&](SplineComputer& r) { ends.push_back(&r); });

	// The end is 10 m away, so the car arrives after one second and stands there for the next
	// without a second event.
	rt.RunSeconds(2.0f);
	EXPECT_EQ(ends, (std::vector<SplineComputer*>{&road}));
	ExpectNear(PositionOf(car), {40, 0, 0});

	car.SetFollowSpeed(-10.0f);
	rt.RunSeconds(0.5f);
	EXPECT_EQ(ends.size(), 1u);
	ExpectNear(PositionOf(car), {35, 0, 0});
	ExpectNear(car.GetTransform().Forward(), {-1, 0, 0});

	// From x = 35 the start is 3.5 s away, and the remaining time is spent standing at exactly 0.
	rt.RunSeconds(5.0f);
	EXPECT_EQ(ends.size(), 2u); // arrived at the start
	EXPECT_DOUBLE_EQ(car.Percent(), 0.0);
}

TEST_F(SplineComponentTest, TriggerCallsBackWithTheFollowerCrossingInItsDirection) {
	SplineComputer& road = MakeRoad("Road", {0, 0, 0}, {10, 0, 0});
	std::vector<std::string> crossings;
	SplineFollower* crossed = nullptr;
	for (auto [name, dir] :
	     {std::pair{"gate in", TriggerDirection::Forward}, {"gate out", TriggerDirection::Backward}}) {
		SplineComputer::Trigger& trigger = road.triggers.emplace_back();
		trigger.position = 0.5;
		trigger.dir = dir;
		trigger.name = name;
		// The listener keeps its own copy of the name pointer, as the loop variable is gone when
		// it runs.
		trigger.onCross.AddListener([&crossings, &crossed, name = name](SplineFollower& f) {
			crossings.push_back(name);
			crossed = &f;
		});
	}
	road.Rebuild();
	SplineFollower& car = MakeCar(road, 10.0f, 10.0f);
	MakeCar(road, 30.0f, 0.0f); // a parked car on the road is not reported

	// The car goes from x = 10 to 30 and passes both gates at x = 20, but only the forward one
	// fires.
	rt.RunSeconds(2.0f);
	EXPECT_EQ(crossings, (std::vector<std::string>{"gate in"}));
	EXPECT_EQ(crossed, &car);
}

struct DestroyCase {
	const char* name;
	bool fromTrigger; // the road's own trigger at x = 20 destroys it in the middle of the car's move
	float stopX;      // the car starts at x = 0 at 10 m/s; between frames the road goes at x = 10
	float within;     // metres: the trigger case stops somewhere in the frame that crossed it
};

void PrintTo(const DestroyCase& c, std::ostream* os) {
	*os << c.name;
}

class DestroyRoadTest : public SplineComponentTest, public testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyRoadTest, FollowerStopsWhereItStands) {
	const DestroyCase& c = GetParam();
	SplineComputer& road = MakeRoad("Road", {0, 0, 0}, {10, 0, 0});
	// A handle, not a reference, because it is used to destroy the object and must not depend on
	// it staying alive.
	const Handle<SceneObject> roadObject = road.Object().GetHandle();
	if (c.fromTrigger) {
		SplineComputer::Trigger& trigger = road.triggers.emplace_back();
		trigger.position = 0.5;
		trigger.onCross.AddListener([roadObject](SplineFollower&) { Destroy(roadObject); });
		road.Rebuild();
	}
	SplineFollower& car = MakeCar(road, 0.0f, 10.0f);
	rt.RunSeconds(1.0f);
	if (!c.fromTrigger) Destroy(roadObject);

	// Without the destruction the car would reach x = 30 by now. In the trigger case it crosses x
	// = 20 during this run.
	rt.RunSeconds(2.0f);
	EXPECT_FALSE(car.spline.IsAlive());
	EXPECT_TRUE(SplineSystem::Current().DebugPolylines().empty());
	EXPECT_NEAR(PositionOf(car).x, c.stopX, c.within);
	// The length is written out as 40 because the road no longer exists to be asked.
	EXPECT_NEAR(car.Percent() * 40.0, c.stopX, c.within);
}

// 20.1 give or take 0.1 accepts x from 20.0 to 20.2, which is 0.02 s of travel past the trigger at
// 10 m/s.
const DestroyCase DestroyCases[] = {{"BetweenFrames", false, 10.0f, Tolerance},
                                    {"FromItsOwnTrigger", true, 20.1f, 0.1f}};

INSTANTIATE_TEST_SUITE_P(Destroys, DestroyRoadTest, testing::ValuesIn(DestroyCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
