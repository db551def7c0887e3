#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include <DetourCrowd.h>
#include <glm/geometric.hpp>

#include "engine/nav/Crowd.h"
#include "engine/nav/CrowdTuning.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavWorld.h"
#include "engine/util/Log.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogGuard.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine::Nav;

constexpr float Step = 0.02f;

// A 20 m square floor with a 10 m wall across its middle (x = 0, z from -5 to 5) and a "Jump" pad
// beyond its +x edge (x from 12 to 18).
NavBuildInput Level() {
	NavBuildInput input;
	input.surfaces.push_back({{{0, -0.1f, 0}, {10, 0.1f, 10}, 0}, NavArea::Walkable});
	input.surfaces.push_back({{{15, -0.1f, 0}, {3, 0.1f, 3}, 0}, NavArea::Jump});
	input.obstacles.push_back({{0, 1, 0}, {0.25f, 1, 5}, 0});
	return input;
}

class NavWorldTest : public testing::Test {
protected:
	void TearDown() override { EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0); }

	AgentId Add(glm::vec3 at, AgentParams params = {}) {
		std::optional<AgentId> id = world.AddAgent(at, params);
		EXPECT_TRUE(id);
		return id.value_or(AgentId{});
	}

	// Steps until the path is searched; false if it never is.
	bool SearchPath(AgentId id) {
		for (int i = 0; i < 50 && world.PathPending(id); ++i)
			world.Update(Step);
		return !world.PathPending(id);
	}

	// Steps `frames` times; the nearest any two of `agents` came on the floor's plane.
	float ClosestOverFrames(const std::vector<AgentId>& agents, int frames) {
		float closest = std::numeric_limits<float>::max();
		for (int frame = 0; frame < frames; ++frame) {
			world.Update(Step);
			for (size_t i = 0; i < agents.size(); ++i)
				for (size_t j = i + 1; j < agents.size(); ++j) {
					const glm::vec3 a = *world.Position(agents[i]), b = *world.Position(agents[j]);
					closest = std::min(closest, glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)));
				}
		}
		return closest;
	}

	Engine::LogCapture log;
	NavWorld world{NavMeshBuilder::Build(Level())};
};

struct Walk {
	const char* name;
	float stoppingDistance;
	float expectedStop; // the distance that acts
};

const Walk Walks[] = {
    {"NoStoppingDistanceStopsAtTheMinimum", 0.0f, 0.05f},
    {"StopsShortByTheStoppingDistance", 1.5f, 1.5f},
};

class WalkTest : public NavWorldTest, public testing::WithParamInterface<Walk> {};

TEST_P(WalkTest, WalksRoundTheWallAndStops) {
	const Walk& walk = GetParam();
	const AgentId id = Add({-4, 0, 1}, {.stoppingDistance = walk.stoppingDistance});
	const glm::vec3 goal{4, 0, 1};
	ASSERT_TRUE(world.SetDestination(id, goal));

	float widest = 0.0f, lastRemaining = std::numeric_limits<float>::infinity();
	int steps = 0;
	for (; steps < 2000; ++steps) {
		world.Update(Step);
		const glm::vec3 p = *world.Position(id);
		widest = std::max(widest, std::abs(p.z));
		if (std::abs(p.x) < 0.25f) {
			EXPECT_GT(std::abs(p.z), 5.0f) << "walked through the wall";
		}
		if (world.HasPath(id)) {
			const float remaining = world.RemainingDistance(id);
			EXPECT_LE(remaining, lastRemaining + 0.05f); // never loses ground
			lastRemaining = remaining;
			if (remaining <= walk.expectedStop && glm::length(*world.Velocity(id)) == 0.0f) break;
		}
	}
	ASSERT_LT(steps, 2000) << "never stopped";
	EXPECT_GT(widest, 5.0f);
	EXPECT_GT(lastRemaining, walk.expectedStop - 0.15f); // stopped at the distance, not beyond it
	EXPECT_NEAR(glm::distance(*world.Position(id), *world.Destination(id)), lastRemaining, 0.05f);

	// It stays stopped and keeps its path until told otherwise.
	for (int i = 0; i < 50; ++i)
		world.Update(Step);
	EXPECT_TRUE(world.HasPath(id));
	EXPECT_NEAR(world.RemainingDistance(id), lastRemaining, 0.01f);
	EXPECT_FALSE(world.AgentPath(id).empty());
	EXPECT_TRUE(world.ResetPath(id));
	EXPECT_FALSE(world.HasPath(id));
	EXPECT_EQ(world.RemainingDistance(id), 0.0f);
	EXPECT_TRUE(world.AgentPath(id).empty());
}

INSTANTIATE_TEST_SUITE_P(Walks, WalkTest, testing::ValuesIn(Walks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavWorldTest, PathIsPendingUntilTheNextUpdatesSearchIt) {
	const AgentId id = Add({-4, 0, 1});
	const glm::vec3 start = *world.Position(id);
	EXPECT_FALSE(world.HasPath(id));
	EXPECT_EQ(world.RemainingDistance(id), 0.0f);

	ASSERT_TRUE(world.SetDestination(id, {4, 0, 1}));
	EXPECT_TRUE(world.PathPending(id));
	EXPECT_FALSE(world.HasPath(id));
	EXPECT_EQ(world.RemainingDistance(id), std::numeric_limits<float>::infinity());
	world.Update(0.0f); // time stands: the agent stays put
	EXPECT_EQ(*world.Position(id), start);

	ASSERT_TRUE(SearchPath(id));
	EXPECT_TRUE(world.HasPath(id));
	// Round the wall end at z = 5 (plus the agent radius kept off it): about 2 x sqrt(4^2 + 4.65^2).
	EXPECT_NEAR(world.RemainingDistance(id), 12.3f, 0.5f);
	const std::vector<glm::vec3> path = world.AgentPath(id);
	ASSERT_GE(path.size(), 3u);
	EXPECT_NEAR(glm::distance(path.back(), glm::vec3(4, 0, 1)), 0.0f, 0.2f);
}

struct Destination {
	const char* name;
	glm::vec3 point;
	bool accepted;
};

const Destination Destinations[] = {
    {"OnTheFloor", {6, 0, 6}, true},          {"InsideTheWallSnapsOut", {0, 0, 0}, true},
    {"JustOffTheEdge", {11.5f, 0, -8}, true}, {"OffTheMesh", {13, 0, -8}, false},
    {"FarAbove", {6, 4.5f, 6}, false},        {"FarBelow", {6, -5, 6}, false},
};

class DestinationTest : public NavWorldTest, public testing::WithParamInterface<Destination> {};

TEST_P(DestinationTest, RefusedDestinationsChangeNothing) {
	const Destination& d = GetParam();
	const AgentId id = Add({-4, 0, 1});
	ASSERT_TRUE(world.SetDestination(id, {-6, 0, -6}));
	ASSERT_TRUE(SearchPath(id));

	EXPECT_EQ(world.SetDestination(id, d.point), d.accepted);
	EXPECT_EQ(world.PathPending(id), d.accepted);
	const glm::vec3 destination = *world.Destination(id);
	if (d.accepted) {
		EXPECT_TRUE(world.SamplePosition(destination, 0.01f)); // snapped onto the mesh
	} else {
		EXPECT_LT(glm::distance(destination, glm::vec3(-6, 0, -6)), 0.01f);
		EXPECT_TRUE(world.HasPath(id));
	}
}

INSTANTIATE_TEST_SUITE_P(Points, DestinationTest, testing::ValuesIn(Destinations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavWorldTest, StaleAndNullIdsFailEverywhere) {
	const AgentId removed = Add({-4, 0, 1});
	ASSERT_TRUE(world.RemoveAgent(removed));
	const AgentId reused = Add({-4, 0, 1}); // takes the same slot
	EXPECT_EQ(reused.slot, removed.slot);

	for (AgentId id : {removed, AgentId{}, AgentId{999, 1}}) {
		EXPECT_FALSE(world.IsValid(id));
		EXPECT_FALSE(world.SetDestination(id, {4, 0, 1}));
		EXPECT_FALSE(world.PathPending(id));
		EXPECT_FALSE(world.Position(id));
		EXPECT_FALSE(world.Warp(id, {0, 0, 6}));
		EXPECT_FALSE(world.SetSpeed(id, 1.0f));
		EXPECT_FALSE(world.RemoveAgent(id));
		EXPECT_EQ(world.RemainingDistance(id), 0.0f);
	}
	EXPECT_TRUE(world.IsValid(reused));
	EXPECT_EQ(world.AgentCount(), 1);
}

TEST_F(NavWorldTest, AgentsArePlacedAndWarpedOnlyNearTheMesh) {
	EXPECT_FALSE(world.AddAgent({0, 0, 13})); // 3 m past the edge
	EXPECT_FALSE(world.AddAgent({15, 0, 0}, {.areaMask = NavArea::Mask(NavArea::Walkable)})); // a Jump pad
	const AgentId id = Add({0, 0, 11}); // snapped in from beyond the edge
	EXPECT_LT(world.Position(id)->z, 10.0f);

	ASSERT_TRUE(world.SetDestination(id, {-6, 0, -6}));
	EXPECT_FALSE(world.Warp(id, {0, 0, 14}));
	EXPECT_TRUE(world.PathPending(id)); // a refused warp changes nothing
	ASSERT_TRUE(world.Warp(id, {6, 0, -6}));
	const glm::vec3 warped = *world.Position(id);
	EXPECT_LT(glm::distance(warped, glm::vec3(6, 0, -6)), 0.01f);
	EXPECT_FALSE(world.PathPending(id));
	world.Update(Step);
	EXPECT_EQ(*world.Position(id), warped);
}

struct Sample {
	const char* name;
	glm::vec3 point;
	float radius;
	uint32_t mask;
	std::optional<glm::vec3> expected;
};

const uint32_t JumpOnly = NavArea::Mask(NavArea::Jump);
const uint32_t WalkableOnly = NavArea::Mask(NavArea::Walkable);

const Sample Samples[] = {
    {"OnTheFloor", {-5, 0.3f, 3}, 0.5f, NavArea::AllAreas, glm::vec3(-5, 0, 3)},
    {"FloorIsNotJump", {-5, 0, 3}, 0.5f, JumpOnly, std::nullopt},
    {"OnThePad", {15, 0, 0}, 0.5f, JumpOnly, glm::vec3(15, 0, 0)},
    {"PadIsNotWalkable", {15, 0, 0}, 1.0f, WalkableOnly, std::nullopt},
    {"PadEdgeInReach", {11, 0, 0}, 2.0f, JumpOnly, glm::vec3(12.4f, 0, 0)},
    {"PadEdgeOutOfReach", {11, 0, 0}, 1.0f, JumpOnly, std::nullopt},
    {"InsideTheWall", {0, 0, 2}, 0.5f, NavArea::AllAreas, std::nullopt},
    {"ReachedOutOfTheWall", {0, 0, 2}, 1.0f, NavArea::AllAreas, glm::vec3(-0.65f, 0, 2)},
    {"BoxCornerIsNotInReach", {-11.2f, 0, -11.2f}, 2.0f, NavArea::AllAreas, std::nullopt}, // 2.26 m
};

class SampleTest : public NavWorldTest, public testing::WithParamInterface<Sample> {};

TEST_P(SampleTest, FindsTheNearestPointOnTheMaskedAreas) {
	const Sample& s = GetParam();
	const std::optional<glm::vec3> found = world.SamplePosition(s.point, s.radius, s.mask);
	ASSERT_EQ(found.has_value(), s.expected.has_value());
	if (found) {
		EXPECT_NEAR(std::abs(found->x), std::abs(s.expected->x), 0.12f);
		EXPECT_NEAR(found->y, s.expected->y, 0.12f);
		EXPECT_NEAR(found->z, s.expected->z, 0.12f);
	}
}

INSTANTIATE_TEST_SUITE_P(Points, SampleTest, testing::ValuesIn(Samples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NavAreaTest, NamesMapToAreas) {
	EXPECT_EQ(NavWorld::GetAreaFromName("Walkable"), 0);
	EXPECT_EQ(NavWorld::GetAreaFromName("Not Walkable"), 1);
	EXPECT_EQ(NavWorld::GetAreaFromName("Jump"), 2);
	Engine::LogCapture log;
	EXPECT_EQ(NavWorld::GetAreaFromName("jump"), -1);
	EXPECT_EQ(log.CountContaining("Unknown navigation area \"jump\""), 1);
	Engine::ExpectLog(Engine::LogLevel::Error, "Unknown navigation area \"jump\"");
}

// Two agents meet head on in the open. The higher number should give way more; equals share it.
struct Meeting {
	const char* name;
	int priorityA, priorityB;
};

const Meeting Meetings[] = {
    {"HigherNumberGivesWay", 10, 90},
    {"EqualsShare", 50, 50},
};

class MeetingTest : public NavWorldTest, public testing::WithParamInterface<Meeting> {};

TEST_P(MeetingTest, AvoidancePriorityDecidesWhoGivesWay) {
	const Meeting& m = GetParam();
	const AgentId a = Add({-8, 0, -7.05f}, {.avoidancePriority = m.priorityA});
	const AgentId b = Add({8, 0, -6.95f}, {.avoidancePriority = m.priorityB});
	ASSERT_TRUE(world.SetDestination(a, {8, 0, -7.05f}));
	ASSERT_TRUE(world.SetDestination(b, {-8, 0, -6.95f}));
	float swerveA = 0.0f, swerveB = 0.0f;
	for (int i = 0; i < 400; ++i) {
		world.Update(Step);
		swerveA = std::max(swerveA, std::abs(world.Position(a)->z + 7.05f));
		swerveB = std::max(swerveB, std::abs(world.Position(b)->z + 6.95f));
	}
	EXPECT_GT(swerveA + swerveB, 0.5f); // they did pass each other
	if (m.priorityA == m.priorityB) {
		EXPECT_NEAR(swerveA, swerveB, 0.25f * (swerveA + swerveB));
	} else {
		EXPECT_GT(swerveB, 1.5f * swerveA);
	}
}

INSTANTIATE_TEST_SUITE_P(Meetings, MeetingTest, testing::ValuesIn(Meetings),
                         [](const auto& info) { return std::string(info.param.name); });

// A crowd as the site makes one: two rows of guests (the game's radius) swap ends of the open half
// of the floor through each other. Everyone arrives, and no two bodies ever sink into each other
// by more than a fifth of a body.
TEST_F(NavWorldTest, TwoRowsOfGuestsSwapEndsThroughEachOtherWithoutOverlapping) {
	constexpr int PerRow = 10;
	constexpr float Radius = 0.35f;
	std::vector<AgentId> agents;
	std::vector<glm::vec3> goals;
	for (int i = 0; i < PerRow; ++i) {
		const float z = -9.0f + 0.8f * static_cast<float>(i);
		agents.push_back(Add({-8, 0, z}, {.speed = 4.0f, .radius = Radius}));
		goals.push_back({8, 0, z});
		agents.push_back(Add({8, 0, z + 0.4f}, {.speed = 4.0f, .radius = Radius}));
		goals.push_back({-8, 0, z + 0.4f});
	}
	for (size_t i = 0; i < agents.size(); ++i)
		ASSERT_TRUE(world.SetDestination(agents[i], goals[i]));
	EXPECT_GT(ClosestOverFrames(agents, 1500), 2 * Radius * 0.8f);
	for (size_t i = 0; i < agents.size(); ++i)
		EXPECT_LT(glm::distance(*world.Position(agents[i]), goals[i]), 0.6f) << "agent " << i;
}

// Whether the crowd samples avoidance velocities for the agent (it skips agents without speed).
bool Avoids(const NavWorld& world, AgentId id) {
	const Crowd& crowd = *world.GetCrowd();
	return (crowd.Agent(static_cast<int>(id.slot)).params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) != 0;
}

// Whether the crowd updates the agent (neighbours, corners, steering, moves) or has it parked.
bool InCrowdUpdate(const NavWorld& world, AgentId id) {
	const Crowd& crowd = *world.GetCrowd();
	return crowd.Agent(static_cast<int>(id.slot)).state == DT_CROWDAGENT_STATE_WALKING;
}

// Every way an agent comes to stand or walks on again: what the crowd does for it after the
// call (and the frames it needs) is what its speed now says. Standing, it is out of the crowd's
// update; the call brings it back at once, so the next update acts on it.
struct StandOrWalk {
	const char* name;
	void (*stand)(NavWorld&, AgentId);
	void (*walkOn)(NavWorld&, AgentId);
	bool goesSomewhere; // walking on leaves it a path to walk
};

const StandOrWalk StandsAndWalks[] = {
    {"ArrivesThenIsSentOn",
     [](NavWorld& w, AgentId id) {
	     w.SetDestination(id, {-8, 0, -4});
     },
     [](NavWorld& w, AgentId id) {
	     w.SetDestination(id, {-8, 0, 8});
     },
     true},
    {"SpeedZeroThenBack",
     [](NavWorld& w, AgentId id) {
	     w.SetDestination(id, {-8, 0, 8});
	     w.SetSpeed(id, 0.0f);
     },
     [](NavWorld& w, AgentId id) { w.SetSpeed(id, 3.5f); }, true},
    {"ParamsWithoutSpeedThenWith",
     [](NavWorld& w, AgentId id) {
	     w.SetDestination(id, {-8, 0, 8});
	     w.SetParams(id, {.speed = 0.0f, .avoidancePriority = 10});
     },
     [](NavWorld& w, AgentId id) { w.SetParams(id, {.speed = 3.5f, .avoidancePriority = 10}); }, true},
    {"ArrivesThenPathIsDropped",
     [](NavWorld& w, AgentId id) {
	     w.SetDestination(id, {-8, 0, -4});
     },
     [](NavWorld& w, AgentId id) { w.ResetPath(id); }, false},
    {"ArrivesThenIsWarped",
     [](NavWorld& w, AgentId id) {
	     w.SetDestination(id, {-8, 0, -4});
     },
     [](NavWorld& w, AgentId id) {
	     w.Warp(id, {-6, 0, 6});
     },
     false},
    {"StoppingDistanceReachedThenShortened",
     [](NavWorld& w, AgentId id) {
	     w.SetStoppingDistance(id, 4.0f);
	     w.SetDestination(id, {-8, 0, 0});
     },
     [](NavWorld& w, AgentId id) { w.SetStoppingDistance(id, 0.0f); }, true},
};

class StandOrWalkTest : public NavWorldTest, public testing::WithParamInterface<StandOrWalk> {};

TEST_P(StandOrWalkTest, AvoidanceFollowsWhetherTheAgentHasSpeed) {
	const StandOrWalk& c = GetParam();
	const AgentId id = Add({-8, 0, -6});
	ASSERT_TRUE(Avoids(world, id));
	c.stand(world, id);
	for (int i = 0; i < 200; ++i)
		world.Update(Step);
	EXPECT_FALSE(Avoids(world, id)) << "standing";
	EXPECT_FALSE(InCrowdUpdate(world, id)) << "standing";
	const glm::vec3 stood = *world.Position(id);
	c.walkOn(world, id);
	EXPECT_TRUE(InCrowdUpdate(world, id)) << "called";
	bool avoided = false;
	for (int i = 0; i < 50 && !avoided; ++i) {
		world.Update(Step);
		avoided = Avoids(world, id);
	}
	EXPECT_TRUE(avoided) << "walking on";
	if (c.goesSomewhere) {
		for (int i = 0; i < 50; ++i)
			world.Update(Step);
		EXPECT_GT(glm::distance(*world.Position(id), stood), 0.5f) << "it walks";
	}
}

INSTANTIATE_TEST_SUITE_P(StandsAndWalks, StandOrWalkTest, testing::ValuesIn(StandsAndWalks),
                         [](const auto& info) { return std::string(info.param.name); });

// A queue as the site makes one: guests standing at their points close together, and walkers
// crossing both ways just past its head, the nearest brushing it. The walkers squeeze by and
// arrive; no body sinks into another by more than a fifth; the queue, nudged, stands again where
// it was.
TEST_F(NavWorldTest, WalkersSqueezePastTheHeadOfAQueueOfStandingGuests) {
	constexpr float Radius = 0.35f;
	const AgentParams guest{.speed = 4.0f, .radius = Radius};
	std::vector<AgentId> queue, walkers;
	std::vector<glm::vec3> points, goals;
	for (int i = 0; i < 6; ++i) {
		points.push_back({-5, 0, -9.5f + 0.8f * static_cast<float>(i)});
		queue.push_back(Add(points.back(), guest));
		ASSERT_TRUE(world.SetDestination(queue.back(), points.back()));
	}
	for (int i = 0; i < 100; ++i)
		world.Update(Step);
	for (AgentId id : queue)
		ASSERT_FALSE(Avoids(world, id)) << "the queue stands";
	for (int i = 0; i < 6; ++i) {
		const float z = -5.2f + 0.4f * static_cast<float>(i);
		const float from = i % 2 == 0 ? -8.0f : -2.0f;
		walkers.push_back(Add({from, 0, z}, guest));
		goals.push_back({-10.0f - from, 0, z});
		ASSERT_TRUE(world.SetDestination(walkers.back(), goals.back()));
	}
	std::vector<AgentId> all = queue;
	all.insert(all.end(), walkers.begin(), walkers.end());
	EXPECT_GT(ClosestOverFrames(all, 1000), 2 * Radius * 0.8f);
	for (size_t i = 0; i < walkers.size(); ++i)
		EXPECT_LT(glm::distance(*world.Position(walkers[i]), goals[i]), 0.6f) << "walker " << i;
	for (size_t i = 0; i < queue.size(); ++i)
		EXPECT_LT(glm::distance(*world.Position(queue[i]), points[i]), 0.3f) << "queued " << i;
}

// The crowd grows as agents come: those already walking keep their ids, poses,
// speeds and paths (one still being searched too), and everyone gets where they were sent.
TEST_F(NavWorldTest, AgentsPastTheCrowdsFirstRoomKeepEveryoneWalking) {
	NavWorld small{NavMeshBuilder::Build(Level()), {.maxAgents = 8}};
	std::vector<AgentId> ids;
	std::vector<glm::vec3> goals;
	auto send = [&](glm::vec3 from, glm::vec3 to) {
		ids.push_back(small.AddAgent(from).value_or(AgentId{}));
		goals.push_back(to);
		ASSERT_TRUE(small.SetDestination(ids.back(), to));
	};
	send({-4, 0, 1}, {4, 0, 1});
	send({-4, 0, -3}, {4, 0, -3});
	for (int i = 0; i < 20; ++i)
		small.Update(Step);
	send({-8, 0, 8}, {-8, 0, -8}); // its path is still to search as the crowd grows
	std::vector<glm::vec3> positions, velocities;
	for (AgentId id : ids) {
		positions.push_back(*small.Position(id));
		velocities.push_back(*small.Velocity(id));
	}
	for (int i = 0; i < 5; ++i)
		ASSERT_TRUE(small.AddAgent({-8 + 0.0f, 0, -8.0f + 2.0f * static_cast<float>(i + 4)}));
	EXPECT_EQ(small.AgentCount(), 8);
	for (size_t i = 0; i < ids.size(); ++i) {
		ASSERT_TRUE(small.IsValid(ids[i]));
		EXPECT_EQ(*small.Position(ids[i]), positions[i]) << "agent " << i;
		EXPECT_EQ(*small.Velocity(ids[i]), velocities[i]) << "agent " << i;
	}
	EXPECT_TRUE(small.HasPath(ids[0]));
	EXPECT_TRUE(small.PathPending(ids[2]));
	for (int i = 0; i < 1500; ++i)
		small.Update(Step);
	for (size_t i = 0; i < ids.size(); ++i)
		EXPECT_LT(glm::distance(*small.Position(ids[i]), goals[i]), 0.6f) << "agent " << i;
}

// The avoidance settings the crowd uses for the agent: its priority's band, plus AvoidanceBands
// while it is crowded.
int AvoidanceType(const NavWorld& world, AgentId id) {
	const Crowd& crowd = *world.GetCrowd();
	return crowd.Agent(static_cast<int>(id.slot)).params.obstacleAvoidanceType;
}

// In a ring of neighbours an agent samples its avoidance unrefined; a setter called meanwhile
// keeps that, and once out of the ring it samples in full again.
TEST_F(NavWorldTest, CrowdedAgentsSampleLessUntilTheyAreOutOfTheCrowd) {
	const AgentId centre = Add({-6, 0, -6}, {.avoidancePriority = 10});
	ASSERT_TRUE(world.SetDestination(centre, {-6, 0, 6}));
	for (int i = 0; i < 6; ++i) {
		const float a = static_cast<float>(i) * 1.047f;
		Add({-6 + 1.2f * std::cos(a), 0, -6 + 1.2f * std::sin(a)});
	}
	world.Update(Step);
	world.Update(Step);
	EXPECT_EQ(AvoidanceType(world, centre), CrowdTuning::AvoidanceBands);
	ASSERT_TRUE(world.SetAvoidancePriority(centre, 90));
	EXPECT_EQ(AvoidanceType(world, centre), 3 + CrowdTuning::AvoidanceBands);
	ASSERT_TRUE(world.Warp(centre, {-6, 0, 6}));
	world.Update(Step);
	EXPECT_EQ(AvoidanceType(world, centre), 3);
}

// Where the switch lies, both ways: an agent becomes crowded at CrowdedNeighbours neighbours and,
// as they leave one by one, stays so until only one is left, so a neighbour at the edge of reach
// does not flip it every update.
TEST_F(NavWorldTest, CrowdingSwitchesOnAtThreeNeighboursAndOffAtOne) {
	const AgentId centre = Add({-6, 0, -6});
	ASSERT_TRUE(world.SetDestination(centre, {-6, 0, -6.5f}));
	std::vector<AgentId> ring;
	auto crowded = [&] {
		world.Update(Step);
		return AvoidanceType(world, centre) >= CrowdTuning::AvoidanceBands;
	};
	for (int i = 0; i < CrowdTuning::CrowdedNeighbours; ++i) {
		EXPECT_FALSE(crowded()) << ring.size() << " neighbours, coming";
		const float a = static_cast<float>(i) * 2.094f;
		ring.push_back(Add({-6 + 1.5f * std::cos(a), 0, -6 + 1.5f * std::sin(a)}));
	}
	EXPECT_TRUE(crowded()) << ring.size() << " neighbours";
	ASSERT_TRUE(world.RemoveAgent(ring.back()));
	ring.pop_back();
	EXPECT_TRUE(crowded()) << ring.size() << " neighbours, going";
	ASSERT_TRUE(world.RemoveAgent(ring.back()));
	ring.pop_back();
	EXPECT_FALSE(crowded()) << ring.size() << " neighbour";
}

// Whether the crowd casts its ray for a shortcut past the agent's next corner.
bool SeeksShortcuts(const NavWorld& world, AgentId id) {
	const Crowd& crowd = *world.GetCrowd();
	return (crowd.Agent(static_cast<int>(id.slot)).params.updateFlags & DT_CROWD_OPTIMIZE_VIS) != 0;
}

// Round the wall the crowd looks for shortcuts past the corner ahead; once the path runs straight to
// its end it stops looking, and a new destination round the wall has it look again.
TEST_F(NavWorldTest, WalkersSeekShortcutsOnlyWhileTheirEndIsOutOfSight) {
	const AgentId walker = Add({-4, 0, 1});
	ASSERT_TRUE(world.SetDestination(walker, {4, 0, 1}));
	ASSERT_TRUE(SearchPath(walker));
	world.Update(Step);
	EXPECT_TRUE(SeeksShortcuts(world, walker)) << "the wall hides the end";
	for (int i = 0; i < 600 && world.Position(walker)->x < 2; ++i)
		world.Update(Step);
	world.Update(Step);
	EXPECT_FALSE(SeeksShortcuts(world, walker)) << "past the wall";
	ASSERT_TRUE(world.SetDestination(walker, {-4, 0, 1}));
	ASSERT_TRUE(SearchPath(walker));
	world.Update(Step);
	EXPECT_TRUE(SeeksShortcuts(world, walker)) << "sent back round";
}

} // namespace
