/*
 * Drives walking tasks through one-task graphs on a floor with a wall, and checks where the agent
 * ends, what becomes of its path and when the animator's "Walk" flag is on. Guest() in the shared
 * fixture builds the walker, fills the blackboard and starts the graph, leaving target, agent and
 * animator for the test to read or move. Table-driven tests cover arriving, ending early and being
 * interrupted; separate tests move the goal mid-walk or check the node text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "game/guests/GraphTasks/Walk.h"
#include "game/guests/GraphTasks/WalkNear.h"
#include "game/guests/GraphTasks/WalkVector3.h"
#include "game/guests/GraphTasks/WanderGuard.h"
#include "tests/game/guests/GraphTaskTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace GraphTaskTest;
using Engine::Graph::Tasks::Walk;
using Engine::Graph::Tasks::WalkNear;
using Engine::Graph::Tasks::WalkVector3;
using Engine::Graph::Tasks::WanderGuard;
using Engine::Nav::NavAgent;

constexpr Vec3 Start{-4, 0, 1};
// Level with Start at z = 1 and 8 m away, so a straight walk would keep z at 1 and a larger
// sideways swing shows a detour.
constexpr Vec3 BehindTheWall{4, 0, 1};
constexpr float StoppingDistance = 0.5f;
constexpr float KeepDistance = 0.1f;
constexpr int Patience = 600; // frames: 12 s, far more than any walk here takes

class WalkTest : public testing::Test {
protected:
	void SetUp() override {
		rt.Build([](SceneBuildContext& ctx) { Floor(ctx, 20, true); });
	}

	// A guest with an agent and animator at Start whose graph runs `graph`, with "Target" set to
	// an object at `targetAt`.
	GraphOwner& Guest(const GraphAsset& graph, Vec3 targetAt = BehindTheWall) {
		target = &rt.Create("Bed", targetAt);
		SceneObject& guest = rt.Create("Guest", Start);
		agent = &guest.AddComponent<NavAgent>();
		agent->stoppingDistance = StoppingDistance;
		animator = &guest.AddComponent<Animator>();
		GraphOwner& owner = guest.AddComponent<GraphOwner>();
		owner.blackboard.SetValue("Target", target->GetHandle());
		// A plain position, unlike the handle in "Target": moving the target object later leaves
		// this value as it was, so a test that moves this goal has to set the variable again.
		owner.blackboard.SetValue("QueuePoint", targetAt);
		owner.graph = &graph;
		// Starting comes last because a task may end inside this call, as the zero-frame case
		// below shows; the components and variables it reads must be in place by then.
		owner.StartBehaviour();
		return owner;
	}
	Vec3 Position() const { return agent->GetTransform().Position(); }
	// Both checks are needed: a path that was asked for but not yet delivered would otherwise pass
	// for standing still.
	bool Standing() const { return !agent->HasPath() && !agent->PathPending(); }

	TestRuntime rt;
	SceneObject* target = nullptr;
	NavAgent* agent = nullptr;
	Animator* animator = nullptr;
};

// Each walking task goes round the wall and ends within its reach, "Walk" on only while walking.
struct Arrival {
	const char* name;
	// A function rather than a ready graph, so the graph is built inside the running test and not
	// while the static table is initialised.
	GraphAsset (*graph)();
	float reach;    // how near the target the task may stop
	bool keepsPath; // an ended run leaves the agent's path
};

const Arrival Arrivals[] = {
    {"Walk", [] { return OneTask<Walk>(Var{"Target"}); }, StoppingDistance + KeepDistance + 0.05f, false},
    {"WalkVector3", [] { return OneTask<WalkVector3>(Var{"QueuePoint"}); },
     StoppingDistance + KeepDistance + 0.05f, true},
    // The spot lies within 2 m of the target, moved at most 2 m more onto the mesh.
    {"WalkNear", [] { return OneTask<WalkNear>(Var{"Target"}); }, 4.0f + StoppingDistance + KeepDistance,
     false},
};

class ArrivalTest : public WalkTest, public testing::WithParamInterface<Arrival> {};

TEST_P(ArrivalTest, WalksRoundTheWallAndSucceedsWithinReach) {
	GraphAsset graph = GetParam().graph();
	GraphOwner& owner = Guest(graph);
	rt.RunFrames(20);
	EXPECT_TRUE(animator->GetBool("Walk"));
	EXPECT_GT(agent->Velocity().Magnitude(), 1.0f);
	EXPECT_DOUBLE_EQ(agent->speed, 4.0f);

	float widest = 0.0f;
	// Steps one frame at a time to catch the widest swing from z = 0; a single long run would show
	// just the final place. Patience keeps a task that fails to end from looping forever.
	for (int frame = 0; frame < Patience && OutcomeOf(owner) == Outcome::Running; ++frame) {
		rt.RunFrames(1);
		widest = std::max(widest, std::abs(Position().z));
	}
	ASSERT_EQ(OutcomeOf(owner), Outcome::Succeeded);
	EXPECT_GT(widest, 5.0f) << "went round the wall";
	EXPECT_LE(FlatDistance(Position(), BehindTheWall), GetParam().reach);
	EXPECT_FALSE(animator->GetBool("Walk"));
	EXPECT_EQ(agent->HasPath(), GetParam().keepsPath);
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Tasks, ArrivalTest, testing::ValuesIn(Arrivals),
                         [](const auto& info) { return std::string(info.param.name); });

// Ends other than arriving: at the start, or at the first tick when the goal cannot be walked to.
struct ShortEnd {
	const char* name;
	Vec3 targetAt;
	std::function<void(SceneObject& target, Blackboard&)> meddle; // after the start
	Outcome outcome;
	int frames; // until the outcome shows
};

// The first goal is about 0.42 m away (0.3 on both axes), inside the 0.5 m stopping distance, so
// the task ends during the start with 0 frames. The failures take 2: one tick to fail and one more
// before a failed list shows as done.
const ShortEnd ShortEnds[] = {
    {"AlreadyWithinReach", Start + Vec3{0.3f, 0, 0.3f}, nullptr, Outcome::Succeeded, 0},
    {"NothingBound", BehindTheWall, [](SceneObject&, Blackboard& bb) { bb.Remove("Target"); },
     Outcome::Failed, 2},
    {"TargetDestroyed", BehindTheWall, [](SceneObject& t, Blackboard&) { Destroy(t); }, Outcome::Failed, 2},
    {"RefusedPath", {30, 0, 0}, nullptr, Outcome::Failed, 2},
};

class ShortEndTest : public WalkTest, public testing::WithParamInterface<ShortEnd> {};

TEST_P(ShortEndTest, EndsWithoutWalking) {
	const ShortEnd& c = GetParam();
	GraphAsset graph = OneTask<Walk>(Var{"Target"});
	GraphOwner& owner = Guest(graph, c.targetAt);
	// Rows without meddling hold an empty function, and calling one would throw.
	if (c.meddle) c.meddle(*target, owner.blackboard);
	EXPECT_EQ(RunUntilEnded(rt, owner, 10), c.frames);
	EXPECT_EQ(OutcomeOf(owner), c.outcome);
	EXPECT_TRUE(Standing());
	EXPECT_FALSE(animator->GetBool("Walk"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortEndTest, testing::ValuesIn(ShortEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalkTest, FollowsAMovingTarget) {
	GraphAsset graph = OneTask<Walk>(Var{"Target"});
	GraphOwner& owner = Guest(graph, {-4, 0, 6});
	// 15 frames are 0.3 s, at most 1.2 m at speed 4, while the first goal is 5 m off, so the
	// target moves while the guest is still walking. A task that kept to the old place would end
	// more than 12 m from the new one.
	rt.RunFrames(15);
	const Vec3 movedTo{-8, 0, -6};
	target->GetTransform().SetPosition(movedTo);
	RunUntilEnded(rt, owner, Patience);
	ASSERT_EQ(OutcomeOf(owner), Outcome::Succeeded);
	EXPECT_LE(FlatDistance(Position(), movedTo), StoppingDistance + KeepDistance + 0.05f);
}

TEST_F(WalkTest, WalkVector3FollowsItsVariable) {
	GraphAsset graph = OneTask<WalkVector3>(Var{"QueuePoint"});
	GraphOwner& owner = Guest(graph, {-4, 0, 6});
	rt.RunFrames(15);
	const Vec3 movedUp{-8, 0, -6};
	owner.blackboard.SetValue("QueuePoint", movedUp);
	rt.RunFrames(2);
	// Checks the agent's goal soon after the change, apart from the arrival below, which would
	// also pass if the task noticed the new value late.
	EXPECT_LT(FlatDistance(agent->Destination(), movedUp), 0.1f) << "asked for the new place next tick";
	RunUntilEnded(rt, owner, Patience);
	ASSERT_EQ(OutcomeOf(owner), Outcome::Succeeded);
	EXPECT_LE(FlatDistance(Position(), movedUp), StoppingDistance + KeepDistance + 0.05f);
}

TEST_F(WalkTest, NodeTextNamesTheGoal) {
	const Vec3 point{1, 0, 2};
	EXPECT_EQ(Walk(Var{"SleepPoint"}).Info(), "Walk to SleepPoint");
	EXPECT_EQ(WalkNear(Var{"SleepPoint"}).Info(), "Walk near to SleepPoint");
	EXPECT_EQ(WalkVector3(point).Info(), "Walk to (1.00, 0.00, 2.00)");
	EXPECT_EQ(Walk(Handle<SceneObject>{}).Info(), "Walk to None");
}

// Pulled away mid-walk by each kind of interruption, the task's stop runs: the walkers stand, except
// WalkVector3, which lets the guest walk on to its last goal.
struct Interruption {
	const char* name;
	std::function<void(GraphOwner&)> interrupt;
};

const Interruption Interruptions[] = {
    {"StateExit", [](GraphOwner& o) { o.SendEvent("leave"); }},
    {"TriggerState", [](GraphOwner& o) { o.TriggerState("Away"); }},
    {"Pause", [](GraphOwner& o) { o.PauseBehaviour(); }},
    {"OwnerDisabled", [](GraphOwner& o) { o.SetEnabled(false); }},
};

struct Walker {
	const char* name;
	GraphAsset (*graph)();
	bool walksOn;
};

// WanderGuard picks its own goals and takes numbers in place of a blackboard variable, so the
// target that Guest() sets up plays no part in its rows.
const Walker Walkers[] = {
    {"Walk", [] { return OneTask<Walk>(Var{"Target"}); }, false},
    {"WalkNear", [] { return OneTask<WalkNear>(Var{"Target"}); }, false},
    {"WalkVector3", [] { return OneTask<WalkVector3>(Var{"QueuePoint"}); }, true},
    {"WanderGuard", [] { return OneTask<WanderGuard>(4.0f, 0.1f, 3.0f, 6.0f); }, false},
};

class InterruptionTest : public WalkTest,
                         public testing::WithParamInterface<std::tuple<Walker, Interruption>> {};

TEST_P(InterruptionTest, StopRunsAtEveryEnd) {
	const auto& [walker, interruption] = GetParam();
	GraphAsset graph = walker.graph();
	GraphOwner& owner = Guest(graph);
	rt.RunFrames(20);
	// The guest must really be walking before the interruption, or the standing checks below would
	// pass without any stop having run.
	ASSERT_TRUE(agent->HasPath());
	ASSERT_GT(agent->Velocity().Magnitude(), 0.5f);

	interruption.interrupt(owner);
	rt.RunFrames(2);
	EXPECT_FALSE(animator->GetBool("Walk"));
	EXPECT_EQ(Standing(), !walker.walksOn);
	// 60 frames give a stopped agent time to lose its speed. A guest that walks on is still under
	// way: 82 frames in all cover at most 6.56 m at speed 4, less than the 8 m straight line to
	// the goal.
	rt.RunFrames(60);
	if (walker.walksOn) {
		EXPECT_GT(agent->Velocity().Magnitude(), 0.5f);
	} else {
		EXPECT_LT(agent->Velocity().Magnitude(), 0.05f);
	}
	// Being interrupted is not a result: the task is stopped without having succeeded or failed.
	EXPECT_EQ(OutcomeOf(owner), Outcome::Running);
}

INSTANTIATE_TEST_SUITE_P(Ends, InterruptionTest,
                         testing::Combine(testing::ValuesIn(Walkers), testing::ValuesIn(Interruptions)),
                         [](const auto& info) {
	                         // Joins both names, as in "Walk_Pause", because the combined cases
	                         // need unique names and neither half is unique alone.
	                         return std::string(std::get<0>(info.param).name) + "_" +
	                                std::get<1>(info.param).name;
                         });

} // namespace
