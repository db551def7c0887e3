#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "game/guests/GraphTasks/WanderGuard.h"
#include "tests/game/guests/GraphTaskTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace GraphTaskTest;
using Engine::Graph::Tasks::WanderCandidate;
using Engine::Graph::Tasks::WanderGuard;
using Engine::Nav::NavAgent;

struct Bounds {
	const char* name;
	float minWander, maxWander;
	float nearest, farthest; // where every candidate must lie
};

const Bounds BoundsCases[] = {
    {"Usual", 5, 20, 5, 20},
    {"Equal", 20, 20, 20, 20},   // a ball draw all but never lands on the sphere
    {"Crossed", 30, 20, 20, 20}, // the lower bound is cut to the upper
    {"BelowTheLeast", 0, 0, 0.01f, 0.01f},
};

class WanderCandidateTest : public testing::TestWithParam<Bounds> {
protected:
	TestRuntime rt;
};

TEST_P(WanderCandidateTest, ReturnsAPointWithinTheBounds) {
	const Bounds& c = GetParam();
	const Vec3 from{3, 1, -2};
	for (int draw = 0; draw < 200; ++draw) {
		const float d = Distance(WanderCandidate(from, c.minWander, c.maxWander), from);
		EXPECT_GE(d, c.nearest - 1e-4f);
		EXPECT_LE(d, c.farthest + 1e-4f);
	}
}

INSTANTIATE_TEST_SUITE_P(Bounds, WanderCandidateTest, testing::ValuesIn(BoundsCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WanderGuardTest : public testing::Test {
protected:
	void SetUp() override {
		rt.Build([](SceneBuildContext& ctx) { Floor(ctx, 40, false); });
	}
	void TearDown() override { EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0); }

	GraphOwner& Guard(const GraphAsset& graph, float speed) {
		SceneObject& guard = rt.Create("Guardian", {});
		agent = &guard.AddComponent<NavAgent>();
		agent->speed = speed;
		GraphOwner& owner = guard.AddComponent<GraphOwner>();
		owner.graph = &graph;
		owner.StartBehaviour();
		return owner;
	}

	struct GoalChange {
		int frame;    // counted from the start
		bool arrival; // the agent was within reach of its old goal the frame before
	};
	// Every change of the agent's destination over `frames` frames.
	std::vector<GoalChange> GoalChanges(int frames) {
		std::vector<GoalChange> changes;
		Vec3 goal = agent->Destination();
		bool had = agent->HasPath() || agent->PathPending();
		for (int f = 1; f <= frames; ++f) {
			const bool arrived =
			    !agent->PathPending() && agent->RemainingDistance() <= agent->stoppingDistance + 0.1f;
			rt.RunFrames(1);
			const bool has = agent->HasPath() || agent->PathPending();
			if (has && (!had || (agent->Destination() - goal).SqrMagnitude() > 1e-6f))
				changes.push_back({f, arrived});
			goal = agent->Destination();
			had = has;
		}
		return changes;
	}

	TestRuntime rt;
	NavAgent* agent = nullptr;
};

TEST_F(WanderGuardTest, WithoutRepeatEndsOnArrival) {
	GraphAsset graph = OneTask<WanderGuard>(6.0f, 0.1f, 2.0f, 4.0f, false);
	GraphOwner& owner = Guard(graph, 3.5f);
	EXPECT_FLOAT_EQ(agent->speed, 6.0f);
	RunUntilEnded(rt, owner, 500);
	ASSERT_EQ(OutcomeOf(owner), Outcome::Succeeded);
	EXPECT_FALSE(agent->HasPath()) << "the stop drops the path";
}

TEST_F(WanderGuardTest, WithRepeatWandersOnFromGoalToGoal) {
	// 6 m/s at 50 frames a second moves 0.12 m a frame: never stuck, so each new goal is an arrival.
	GraphAsset graph = OneTask<WanderGuard>(6.0f, 0.1f, 2.0f, 4.0f);
	GraphOwner& owner = Guard(graph, 3.5f);
	std::vector<GoalChange> changes = GoalChanges(750);
	EXPECT_GE(changes.size(), 5u);
	EXPECT_EQ(OutcomeOf(owner), Outcome::Running);
}

// Moving under 0.1 m a tick counts as stuck, braked or merely slow: a new goal every 3 s, however
// often arrivals pick one in between (they leave the stuck time running).
struct Stuck {
	const char* name;
	float speed;
	bool braked;
};

const Stuck StuckCases[] = {
    {"Braked", 4.0f, true}, {"SlowWalker", 3.0f, false}, // 0.06 m a frame
};

class StuckTest : public WanderGuardTest, public testing::WithParamInterface<Stuck> {};

TEST_P(StuckTest, PicksANewGoalEveryThreeStuckSeconds) {
	GraphAsset graph = OneTask<WanderGuard>(GetParam().speed, 0.1f, 15.0f, 20.0f);
	GraphOwner& owner = Guard(graph, GetParam().speed);
	agent->isStopped = GetParam().braked;
	// Tall enough that a goal is found near every draw, however high: each repick shows.
	agent->height = 10.0f;
	// The guard stands at the origin, where its last position starts: stuck from the first tick.
	int last = 0, stuckPicks = 0;
	for (const GoalChange& c : GoalChanges(1000)) {
		if (c.arrival || c.frame < 10) continue; // an arrival, or the first goal
		EXPECT_GE(c.frame - last, 145) << "a new goal at frame " << c.frame << " came before 3 s stuck";
		EXPECT_LE(c.frame - last, 155) << "the stuck spell before frame " << c.frame << " outlasted 3 s";
		last = c.frame;
		++stuckPicks;
	}
	EXPECT_EQ(stuckPicks, 6);
	EXPECT_EQ(OutcomeOf(owner), Outcome::Running);
}

INSTANTIATE_TEST_SUITE_P(Cases, StuckTest, testing::ValuesIn(StuckCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
