/*
 * Runs tween tasks inside a small graph and checks when they end and where they leave the guest.
 * The fixture creates a guest at the origin and a bed, binds the bed on the blackboard and starts
 * the graph; tests then advance frames of 0.02 s and read the outcome. Timed tweens must succeed
 * on target, a missing target must fail at once, and leaving the node must stop the motion.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/guests/GraphTasks/DOLookAt.h"
#include "game/guests/GraphTasks/DOLookAtXZ.h"
#include "game/guests/GraphTasks/DOMove.h"
#include "game/guests/GraphTasks/DOMoveAndRotate.h"
#include "game/guests/GraphTasks/RotateAround.h"
#include "tests/game/guests/GraphTaskTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace GraphTaskTest;
namespace Tasks = Engine::Graph::Tasks;

constexpr Vec3 BedAt{3, 0, 4};
const Quat BedFacing = Quat::AngleAxis(90.0f, Vec3::Up());

class TweenTaskTest : public testing::Test {
protected:
	// Errors fail the test but warnings do not.
	void TearDown() override { EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0); }

	// A guest at the origin running `graph`, with "Bed" bound to an object at BedAt facing BedFacing.
	GraphOwner& Guest(const GraphAsset& graph) {
		bed = &rt.Create("Bed", BedAt);
		bed->GetTransform().SetRotation(BedFacing);
		SceneObject& guest = rt.Create("Guest");
		GraphOwner& owner = guest.AddComponent<GraphOwner>();
		owner.blackboard.SetValue("Bed", bed->GetHandle());
		// The owner is given the address of the graph, so callers keep the asset in a local
		// variable while frames run. Graph and blackboard are set before StartBehaviour so that
		// the first task finds both.
		owner.graph = &graph;
		owner.StartBehaviour();
		return owner;
	}

	TestRuntime rt;
	SceneObject* bed = nullptr;
};

struct TweenCase {
	const char* name;
	// A function and not a ready asset, so each test builds its own graph when it runs.
	GraphAsset (*graph)();
	int frames; // of 0.02 s the tween lasts
	std::function<void(const Transform& guest)> check;
};

// DOLookAt must face the raised point itself, while DOLookAtXZ drops the height, so (10, 5, 0)
// becomes a plain +x facing. A dot product above 0.9999 allows an error of about 0.8 degrees.
const TweenCase TweenCases[] = {
    {"DOLookAt",
     [] {
	     return OneTask<Tasks::DOLookAt>(Vec3{0, 5, 10});
     },
     25,
     [](const Transform& t) {
	     EXPECT_GT(Dot(t.Forward(), Vec3{0, 5, 10}.Normalized()), 0.9999f);
     }},
    {"DOLookAtXZ",
     [] {
	     return OneTask<Tasks::DOLookAtXZ>(Vec3{10, 5, 0}, 1.0f);
     },
     50,
     [](const Transform& t) {
	     EXPECT_GT(Dot(t.Forward(), Vec3{1, 0, 0}), 0.9999f);
     }},
    {"DOMove", [] { return OneTask<Tasks::DOMove>(Var{"Bed"}); }, 25,
     [](const Transform& t) { EXPECT_LT(Distance(t.Position(), BedAt), 1e-4f); }},
    {"DOMoveAndRotate", [] { return OneTask<Tasks::DOMoveAndRotate>(Var{"Bed"}); }, 50,
     [](const Transform& t) {
	     EXPECT_LT(Distance(t.Position(), BedAt), 1e-4f);
	     EXPECT_LT(Angle(t.Rotation(), BedFacing), 0.1f);
     }},
};

class TweenEndTest : public TweenTaskTest, public testing::WithParamInterface<TweenCase> {};

TEST_P(TweenEndTest, SucceedsWhenTheTweenCompletesOnTarget) {
	const TweenCase& c = GetParam();
	GraphAsset graph = c.graph();
	GraphOwner& owner = Guest(graph);
	// Brackets the end of the tween: with 25 frames it must still run after 23 and be done after
	// 26, which leaves a frame of slack for starting and finishing.
	rt.RunFrames(c.frames - 2);
	EXPECT_EQ(OutcomeOf(owner), Outcome::Running);
	rt.RunFrames(3);
	ASSERT_EQ(OutcomeOf(owner), Outcome::Succeeded);
	c.check(owner.GetTransform());
}

INSTANTIATE_TEST_SUITE_P(Tasks, TweenEndTest, testing::ValuesIn(TweenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The variable name is bound to nothing, so the task has no object to move to. The guest must stay
// exactly at the origin.
TEST_F(TweenTaskTest, MovesWithoutATargetFailAtOnce) {
	GraphAsset move = OneTask<Tasks::DOMove>(Var{"Nothing"});
	GraphAsset moveAndRotate = OneTask<Tasks::DOMoveAndRotate>(Var{"Nothing"});
	for (const GraphAsset* graph : {&move, &moveAndRotate}) {
		GraphOwner& owner = Guest(*graph);
		rt.RunFrames(1);
		EXPECT_EQ(OutcomeOf(owner), Outcome::Failed);
		EXPECT_EQ(owner.GetTransform().Position(), Vec3{});
	}
	EXPECT_EQ(Tasks::DOMove(Var{"Bed"}).Info(), "DOMove to Bed");
	EXPECT_EQ(Tasks::DOMoveAndRotate(Var{"Bed"}).Info(), "DOMoveAndRotate to Bed");
	EXPECT_EQ(Tasks::DOLookAtXZ(Vec3{1, 2, 3}).Info(), "DO Look At XZ (1.00, 2.00, 3.00)");
}

TEST_F(TweenTaskTest, LeavingMidMoveKillsTheTweenAndARerunStartsAfresh) {
	GraphAsset graph = OneTask<Tasks::DOMove>(Var{"Bed"});
	GraphOwner& owner = Guest(graph);
	// 10 of the 25 frames, so the guest is stopped between the origin and the bed 5 m away.
	rt.RunFrames(10);
	owner.SendEvent("leave");
	rt.RunFrames(1);
	ASSERT_EQ(owner.CurrentStateName(), "Away");
	const Vec3 leftAt = owner.GetTransform().Position();
	EXPECT_GT(Distance(leftAt, Vec3{}), 0.5f);
	EXPECT_GT(Distance(leftAt, BedAt), 0.5f);
	// More than the 15 frames the tween had left, so one still alive would have carried the guest
	// to the bed.
	rt.RunFrames(30);
	EXPECT_EQ(owner.GetTransform().Position(), leftAt) << "the tween outlived its node";
	EXPECT_EQ(OutcomeOf(owner), Outcome::Running);

	owner.TriggerState("Run");
	// A full 25 frame tween and one to spare, counted from the new start.
	rt.RunFrames(26);
	EXPECT_EQ(OutcomeOf(owner), Outcome::Succeeded);
	EXPECT_LT(Distance(owner.GetTransform().Position(), BedAt), 1e-4f);
}

TEST_F(TweenTaskTest, RotateAroundCirclesTheCentreUntilInterrupted) {
	GraphAsset graph = OneTask<Tasks::RotateAround>(Vec3{0, 0, 1}, 90.0f);
	GraphOwner& owner = Guest(graph);
	const Vec3 start = owner.GetTransform().Position() - Vec3{0, 0, 1};
	// 50 frames are 1 s, which at 90 degrees per second is a quarter turn. The offset from the
	// centre must keep its length of 1 and stay level.
	rt.RunFrames(50);
	const Vec3 now = owner.GetTransform().Position() - Vec3{0, 0, 1};
	EXPECT_NEAR(now.Magnitude(), 1.0f, 1e-4f);
	EXPECT_NEAR(now.y, 0.0f, 1e-5f);
	EXPECT_NEAR(Angle(start, now), 90.0f, 0.1f);
	EXPECT_EQ(OutcomeOf(owner), Outcome::Running);

	owner.SendEvent("leave");
	rt.RunFrames(1);
	const Vec3 stoppedAt = owner.GetTransform().Position();
	// 0.2 s would add another 18 degrees if the rotation went on after its node was left.
	rt.RunFrames(10);
	EXPECT_EQ(owner.GetTransform().Position(), stoppedAt);
}

} // namespace
