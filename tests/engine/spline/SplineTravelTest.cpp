#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/spline/SplineNetwork.h"
#include "engine/spline/SplineTravel.h"
#include "engine/util/Log.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogGuard.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine::Spl;

std::vector<SplinePoint> Line(glm::vec3 start, glm::vec3 step, int count) {
	std::vector<SplinePoint> points;
	for (int i = 0; i < count; ++i)
		points.push_back({start + static_cast<float>(i) * step});
	return points;
}

// A straight 40 m road along +x with points every 10 m, and a follower on it.
class SplineTravelTest : public testing::Test {
protected:
	SplineTravelTest() : travel(network) {
		road = network.AddSpline(Spline(SplineType::CatmullRom, Line({0, 0, 0}, {10, 0, 0}, 5)));
		travel.SetSpline(road);
		travel.onNode = [this](const std::vector<NodeHit>& hits) {
			for (const NodeHit& hit : hits)
				events.push_back(Name(hit));
		};
		travel.onEndReached = [this](SplineId spline) {
			events.push_back(spline == road ? "end road" : "end other");
		};
	}

	std::string Name(const NodeHit& hit) const {
		return network.GetNode(hit.node)->name + "@" + std::to_string(hit.pointIndex);
	}
	const Spline& Road() const { return *network.GetSpline(road); }
	void PlaceAtX(float x) { travel.SetPercent(x / Road().Length()); } // the road runs along +x from 0

	SplineNetwork network;
	SplineId road;
	SplineTravel travel;
	std::vector<std::string> events;
};

struct SpeedCase {
	const char* name;
	float speed;
	std::optional<Direction> assigned; // direction set after the speed
	float expectedX;                   // after one second from x = 20
	Direction expectedDirection;
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
	*os << c.name;
}

const SpeedCase SpeedCases[] = {
    {"PositiveGoesForward", 5.0f, std::nullopt, 25.0f, Direction::Forward},
    {"NegativeGoesBackward", -5.0f, std::nullopt, 15.0f, Direction::Backward},
    {"AssignedDirectionReverses", 5.0f, Direction::Backward, 15.0f, Direction::Backward},
    {"BackwardAtPositiveSpeed", -5.0f, Direction::Forward, 25.0f, Direction::Forward},
};

class SpeedTest : public SplineTravelTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedTest, MovesAbsoluteSpeedAlongDirection) {
	const SpeedCase& c = GetParam();
	PlaceAtX(20.0f);
	travel.SetFollowSpeed(c.speed);
	if (c.assigned) travel.direction = *c.assigned;
	travel.Advance(0.5f);
	travel.Advance(0.5f);
	EXPECT_EQ(travel.direction, c.expectedDirection);
	EXPECT_EQ(travel.FollowSpeed(), c.speed);
	EXPECT_NEAR(travel.Position().x, c.expectedX, 1e-3f);
	EXPECT_NEAR(glm::distance(travel.Forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedTest, testing::ValuesIn(SpeedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplineTravelTest, ZeroSpeedKeepsDirection) {
	travel.SetFollowSpeed(-5.0f);
	travel.SetFollowSpeed(0.0f);
	EXPECT_EQ(travel.direction, Direction::Backward);
}

// Nodes made in the opposite order to their places on the road: the report goes by travel order.
TEST_F(SplineTravelTest, ReportsNodesCrossedInOneUpdateInTravelOrder) {
	const NodeId far = network.AddNode("Far");
	const NodeId near = network.AddNode("Near");
	ASSERT_TRUE(network.Connect(far, road, 3));
	ASSERT_TRUE(network.Connect(near, road, 1));
	int calls = 0;
	travel.onNode = [&](const std::vector<NodeHit>& hits) {
		++calls;
		for (const NodeHit& hit : hits)
			events.push_back(Name(hit));
	};

	PlaceAtX(5.0f);
	travel.SetFollowSpeed(30.0f);
	travel.Advance(1.0f); // x 5 → 35
	EXPECT_EQ(events, (std::vector<std::string>{"Near@1", "Far@3"}));
	EXPECT_EQ(calls, 1);

	events.clear();
	travel.SetFollowSpeed(-30.0f);
	travel.Advance(1.0f); // x 35 → 5
	EXPECT_EQ(events, (std::vector<std::string>{"Far@3", "Near@1"}));
}

// A node at the end counts when reached, once, before the end event; one the follower was placed on
// does not count.
TEST_F(SplineTravelTest, EndNodeCountsOnArrivalAndPlacedNodeDoesNot) {
	const NodeId mid = network.AddNode("Mid");
	const NodeId last = network.AddNode("Last");
	network.Connect(mid, road, 2);
	network.Connect(last, road, 4);
	travel.SetPercent(Road().GetPointPercent(2));
	travel.SetFollowSpeed(15.0f);
	for (int i = 0; i < 4; ++i)
		travel.Advance(1.0f);
	EXPECT_EQ(events, (std::vector<std::string>{"Last@4", "end road"}));
}

TEST_F(SplineTravelTest, EndReachedOncePerArrivalAndLeftAfterReversal) {
	PlaceAtX(30.0f);
	travel.SetFollowSpeed(4.0f);
	for (int i = 0; i < 10; ++i)
		travel.Advance(1.0f);
	EXPECT_EQ(events, std::vector<std::string>{"end road"});
	EXPECT_EQ(travel.Percent(), 1.0);

	travel.direction = Direction::Backward;
	travel.Advance(1.0f);
	EXPECT_NEAR(travel.Position().x, 36.0f, 1e-3f);
	for (int i = 0; i < 12; ++i)
		travel.Advance(1.0f);
	EXPECT_EQ(events, (std::vector<std::string>{"end road", "end road"}));
	EXPECT_EQ(travel.Percent(), 0.0);
}

// The branch leaves the road at x = 20 along +z. The listener switches as a car does: it measures how far
// the follower ran past the node, then places it that far along the branch. Where the node is the road's
// end the follower stops there, and the distance it could not spend goes on along the branch too.
struct Junction {
	const char* name;
	int roadPoints; // 5: node in the middle of the road; 3: node at its end
	float speed;    // from x = 18 for one second
	glm::vec3 expected;
	std::vector<std::string> events;     // this update
	std::vector<std::string> nextEvents; // after a short further update
};

void PrintTo(const Junction& c, std::ostream* os) {
	*os << c.name;
}

const Junction Junctions[] = {
    {"MidRoadOvershoot", 5, 5.0f, {20, 0, 3}, {"Join@2"}, {}},
    {"RoadEndRemainder", 3, 5.0f, {20, 0, 3}, {"Join@2"}, {}},
    {"RemainderNodesNextUpdate", 3, 15.0f, {20, 0, 13}, {"Join@2"}, {"Fork@1"}},
    {"RemainderReachesBranchEnd", 3, 27.0f, {20, 0, 20}, {"Join@2"}, {"Fork@1", "end other"}},
};

class JunctionTest : public SplineTravelTest, public testing::WithParamInterface<Junction> {};

TEST_P(JunctionTest, SwitchCarriesTheOvershoot) {
	const Junction& c = GetParam();
	network.GetSpline(road)->points = Line({0, 0, 0}, {10, 0, 0}, c.roadPoints);
	network.GetSpline(road)->Rebuild();
	const SplineId branch =
	    network.AddSpline(Spline(SplineType::CatmullRom, Line({20, 0, 0}, {0, 0, 10}, 3)));
	const NodeId join = network.AddNode("Join");
	network.Connect(join, road, 2);
	network.Connect(join, branch, 0);
	network.Connect(network.AddNode("Fork"), branch, 1);
	travel.onNode = [&](const std::vector<NodeHit>& hits) {
		for (const NodeHit& hit : hits)
			events.push_back(Name(hit));
		if (travel.CurrentSpline() != road) return;
		const float past = Road().CalculateLength(Road().GetPointPercent(2), travel.Percent());
		travel.SetSpline(branch);
		const Spline& b = *network.GetSpline(branch);
		travel.SetPercent(b.Travel(b.GetPointPercent(0), past, travel.direction));
	};

	travel.Rebuild();
	PlaceAtX(18.0f);
	travel.SetFollowSpeed(c.speed);
	travel.Advance(1.0f);
	EXPECT_EQ(travel.CurrentSpline(), branch);
	EXPECT_NEAR(glm::distance(travel.Position(), c.expected), 0.0f, 1e-3f);
	EXPECT_EQ(events, c.events); // never "end road": the listener moved it on
	events.clear();
	travel.Advance(0.01f);
	EXPECT_EQ(events, c.nextEvents);
}

INSTANTIATE_TEST_SUITE_P(Junctions, JunctionTest, testing::ValuesIn(Junctions),
                         [](const auto& info) { return std::string(info.param.name); });

// Forward, Backward and Both triggers on the road; only moves (and jumps asked to fire) set them off.
TEST_F(SplineTravelTest, TriggersFireOnlyInTheirDirection) {
	std::vector<std::string> fired;
	for (auto [x, dir, name] :
	     {std::tuple{10.0, TriggerDirection::Forward, "F"}, std::tuple{20.0, TriggerDirection::Backward, "B"},
	      std::tuple{30.0, TriggerDirection::Both, "Both"}})
		network.GetSpline(road)->triggers.push_back(
		    {x / 40.0, dir, name, [&fired, name = name](SplineTravel&) { fired.push_back(name); }});

	PlaceAtX(5.0f);
	travel.SetFollowSpeed(30.0f);
	travel.Advance(1.0f);
	EXPECT_EQ(fired, (std::vector<std::string>{"F", "Both"}));

	fired.clear();
	travel.SetFollowSpeed(-30.0f);
	travel.Advance(1.0f);
	EXPECT_EQ(fired, (std::vector<std::string>{"Both", "B"}));

	fired.clear();
	travel.SetPercent(1.0);
	travel.Rebuild();
	EXPECT_TRUE(fired.empty());
	travel.SetPercent(0.0, true);
	EXPECT_EQ(fired, (std::vector<std::string>{"Both", "B"}));
}

// A loop of 40 m with a node on its seam (point 0), or on each of its four points: every pass of a
// node counts once, however the move wraps.
struct LoopMove {
	const char* name;
	double from;
	float metres;
	Direction dir;
	int hits;
	bool everyPoint = false; // a node on each of the four points, not only on the seam
};

void PrintTo(const LoopMove& c, std::ostream* os) {
	*os << c.name;
}

const LoopMove LoopMoves[] = {
    {"ForwardOverSeam", 0.9, 8.0f, Direction::Forward, 1},
    {"BackwardOverSeam", 0.1, 8.0f, Direction::Backward, 1},
    {"TwoLapsInOneUpdate", 0.5, 80.0f, Direction::Forward, 2},
    {"LeavingTheSeam", 0.0, 20.0f, Direction::Forward, 0},
    {"LeavingTheSeamBackward", 0.0, 20.0f, Direction::Backward, 0},
    {"FullLapFromTheSeam", 0.0, 42.0f, Direction::Forward, 1},
};

class LoopTest : public SplineTravelTest, public testing::WithParamInterface<LoopMove> {};

TEST_P(LoopTest, EachNodeCountsOncePerPass) {
	const LoopMove& c = GetParam();
	const SplineId loop = network.AddSpline(
	    Spline(SplineType::Bezier, {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 0, 10}}, {{0, 0, 10}}}, true));
	for (int i = 0; i < (c.everyPoint ? 4 : 1); ++i)
		network.Connect(network.AddNode("P" + std::to_string(i)), loop, i);
	travel.SetSpline(loop);
	travel.SetPercent(c.from);
	travel.direction = c.dir;
	travel.SetFollowSpeed(c.metres);
	travel.direction = c.dir;
	travel.Advance(1.0f);
	EXPECT_EQ(static_cast<int>(events.size()), c.hits);
}

INSTANTIATE_TEST_SUITE_P(Loop, LoopTest, testing::ValuesIn(LoopMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// The same loop with a node on each of its four points: a move inside one lap counts the ones it passes.
const LoopMove InnerLoopMoves[] = {
    {"BetweenTwoPoints", 0.3, 6.0f, Direction::Forward, 0, true},
    {"PassingOne", 0.3, 12.0f, Direction::Forward, 1, true},
    {"PassingOneBackward", 0.6, 12.0f, Direction::Backward, 1, true},
    {"PassingThree", 0.1, 30.0f, Direction::Forward, 3, true},
    {"ShortOfTheSeamBackward", 0.1, 2.0f, Direction::Backward, 0, true},
    {"OverTheSeamAndOne", 0.9, 16.0f, Direction::Forward, 2, true},
};

INSTANTIATE_TEST_SUITE_P(InnerLoop, LoopTest, testing::ValuesIn(InnerLoopMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// A node on every point of the straight road: a move reports exactly the points it passes, ends
// and starts on a point included, whichever way it runs; one between two points reports none.
struct OpenMove {
	const char* name;
	double from; // a point index, or a fraction between two
	float metres;
	Direction dir;
	std::vector<std::string> hits;
};

void PrintTo(const OpenMove& c, std::ostream* os) {
	*os << c.name;
}

const OpenMove OpenMoves[] = {
    {"BetweenTwoPoints", 1.2, 5.0f, Direction::Forward, {}},
    {"BetweenTwoPointsBackward", 1.8, 5.0f, Direction::Backward, {}},
    {"LeavingAPoint", 2.0, 5.0f, Direction::Forward, {}},
    {"LeavingAPointBackward", 2.0, 5.0f, Direction::Backward, {}},
    {"LeavingTheStart", 0.0, 5.0f, Direction::Forward, {}},
    {"PassingOne", 1.5, 10.0f, Direction::Forward, {"N2"}},
    {"PassingOneBackward", 2.5, 10.0f, Direction::Backward, {"N2"}},
    {"FromAPointOverTheNext", 1.0, 15.0f, Direction::Forward, {"N2"}},
    {"PassingSeveral", 0.5, 30.0f, Direction::Forward, {"N1", "N2", "N3"}},
    {"IntoTheEnd", 3.5, 20.0f, Direction::Forward, {"N4"}},
    {"IntoTheStart", 0.5, 20.0f, Direction::Backward, {"N0"}},
    {"TheWholeRoadBackward", 4.0, 50.0f, Direction::Backward, {"N3", "N2", "N1", "N0"}},
    {"StandingStill", 2.0, 0.0f, Direction::Forward, {}},
};

class OpenMoveTest : public SplineTravelTest, public testing::WithParamInterface<OpenMove> {};

TEST_P(OpenMoveTest, ReportsTheNodesOfThePointsPassed) {
	const OpenMove& c = GetParam();
	for (int i = 0; i < 5; ++i)
		ASSERT_TRUE(network.Connect(network.AddNode("N" + std::to_string(i)), road, i));
	travel.onNode = [this](const std::vector<NodeHit>& hits) {
		for (const NodeHit& hit : hits)
			events.push_back(network.GetNode(hit.node)->name);
	};
	travel.onEndReached = {};
	const int point = static_cast<int>(c.from);
	const double part = c.from - point;
	travel.SetPercent(part == 0.0 ? Road().GetPointPercent(point) : c.from / 4.0);
	travel.SetFollowSpeed(c.metres);
	travel.direction = c.dir;
	travel.Advance(1.0f);
	EXPECT_EQ(events, c.hits);
}

INSTANTIATE_TEST_SUITE_P(Open, OpenMoveTest, testing::ValuesIn(OpenMoves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplineTravelTest, ConnectRefusesMissingPointAndStaleIds) {
	Engine::LogCapture log;
	const NodeId node = network.AddNode("Gate");
	EXPECT_FALSE(network.Connect(node, road, 5));
	Engine::ExpectLog(Engine::LogLevel::Error, "Node Gate connection refused: spline has no point 5");
	network.RemoveSpline(road);
	EXPECT_FALSE(network.Connect(node, road, 0));
	EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
	Engine::ExpectLog(Engine::LogLevel::Error, "Node connection refused: no such node or spline");
	travel.Advance(1.0f); // a follower on a removed road stands still
	EXPECT_EQ(network.GetNode(node)->connections.size(), 0u);
}

} // namespace
