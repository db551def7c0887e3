/*
 * Drives NavAgent components through a real runtime scene, checking what a game object sees: its
 * transform, velocity, path state and error log. A fixture bakes one floor split by a wall, and
 * each test adds an agent to it, gives it orders, then runs frames, because paths are searched and
 * transforms moved only as frames pass. Refused destinations are a table of cases run by one
 * parameterised test. After each test the fixture requires a log without errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;
using namespace Engine::Nav;

// Both points lie at z = 1 on opposite sides of the wall, which covers z from -5 to 5, so the
// straight line is blocked and a route must swing out past z = 5 or z = -5.
constexpr Vec3 Start{-4, 0, 1};
constexpr Vec3 Goal{4, 0, 1};

// Height is left out, so a small vertical offset between the baked mesh and the floor does not
// count as distance.
float FlatDistance(Vec3 a, Vec3 b) {
	return std::hypot(a.x - b.x, a.z - b.z);
}

SceneObject& AddBox(SceneBuildContext& ctx, const char* name, Vec3 position, Vec3 size) {
	SceneObject& o = ctx.CreateObject(name, position);
	o.AddComponent<BoxCollider>().size = size;
	return o;
}

// A 20 m square floor with a 10 m wall across its middle (x = 0, z from -5 to 5).
void FloorWithWall(SceneBuildContext& ctx) {
	// Centred at y = -0.1 and 0.2 thick, the floor has its top at y = 0, the height the test
	// points use.
	AddBox(ctx, "Floor", {0, -0.1f, 0}, {20, 0.2f, 20}).AddComponent<NavSurface>();
	AddBox(ctx, "Wall", {0, 1, 0}, {0.5f, 2, 10}).AddComponent<NavObstacle>();
}

class NavAgentTest : public testing::Test {
protected:
	void SetUp() override { rt.Build(FloorWithWall); }
	// A test that provokes an error on purpose has to clear it from the log before it ends, or it
	// fails here.
	void TearDown() override { EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0); }

	// The scene is already built, so the agent is enabled, and placed or reported as off the mesh,
	// within this call.
	NavAgent& AddAgent(Vec3 at = Start) { return rt.Create("Guest", at).AddComponent<NavAgent>(); }
	NavWorld& World() { return rt.Get().Get<NavSystem>().World(); }

	TestRuntime rt;
};

TEST_F(NavAgentTest, WalksRoundTheWallAndStopsAtItsStoppingDistance) {
	NavAgent& agent = AddAgent();
	agent.stoppingDistance = 1.5f;
	Transform& t = agent.GetTransform();
	ASSERT_TRUE(agent.SetDestination(Goal));
	EXPECT_TRUE(agent.PathPending());
	// Infinity while the search is pending keeps a check such as "remaining <= 1.5" from passing
	// before there is a path.
	EXPECT_EQ(agent.RemainingDistance(), std::numeric_limits<float>::infinity());

	float widest = 0.0f;
	bool facedItsWay = false;
	int frame = 0;
	for (; frame < 600; ++frame) {
		rt.RunFrames(1);
		const Vec3 p = t.Position();
		widest = std::max(widest, std::abs(p.z));
		// The wall is 0.5 thick, so within 0.25 of x = 0 the agent can only be beyond one of its
		// ends.
		if (std::abs(p.x) < 0.25f) {
			EXPECT_GT(std::abs(p.z), 5.0f) << "walked through the wall";
		}
		const Vec3 v = agent.Velocity();
		// Slow frames are skipped because their direction says little; a dot product above 0.95
		// means facing within about 18 degrees of the motion.
		if (v.Magnitude() > 1.0f && Dot(t.Forward(), v.Normalized()) > 0.95f) facedItsWay = true;
		// Being within the distance is not enough, as the agent may still be braking; it must also
		// stand still.
		if (agent.HasPath() && agent.RemainingDistance() <= 1.5f && v.Magnitude() == 0.0f) break;
	}
	ASSERT_LT(frame, 600) << "never stopped";
	EXPECT_GT(widest, 5.0f);
	EXPECT_TRUE(facedItsWay);
	EXPECT_NEAR(FlatDistance(t.Position(), Goal), 1.5f, 0.2f);

	// Stopped, it keeps its path and stands.
	const Vec3 stoppedAt = t.Position();
	rt.RunFrames(25);
	EXPECT_TRUE(agent.HasPath());
	EXPECT_LT(FlatDistance(t.Position(), stoppedAt), 0.01f);
	EXPECT_EQ(rt.Get().Get<NavSystem>().AgentPaths().size(), 1u);
}

// Each case leaves the agent with a searched path to Goal, then asks for somewhere it must refuse.
struct Refusal {
	const char* name;
	// Null when the case needs no preparation; the test checks for that, since calling an empty
	// std::function throws.
	std::function<void(NavAgent&)> before;
	Vec3 point;
};

// The last two cases ask for Goal, which was accepted a moment earlier, so only the agent's own
// state can cause the refusal.
const Refusal Refusals[] = {
    {"FarBeyondTheEdge", nullptr, {30, 0, 0}},
    {"FarAboveTheFloor", nullptr, {4, 6, 1}},
    {"DisabledAgent", [](NavAgent& a) { a.SetEnabled(false); }, Goal},
    {"HiddenAgent", [](NavAgent& a) { a.GetObject().SetActive(false); }, Goal},
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class RefusalTest : public NavAgentTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, RefusedDestinationChangesNothing) {
	const Refusal& refusal = GetParam();
	NavAgent& agent = AddAgent();
	ASSERT_TRUE(agent.SetDestination(Goal));
	rt.RunFrames(3);
	ASSERT_TRUE(agent.HasPath());
	if (refusal.before) refusal.before(agent);
	// Taken after the preparation, because hiding the agent drops its path by itself; only the
	// refused call is being measured.
	const bool hadPath = agent.HasPath();
	const Vec3 destination = agent.Destination();

	EXPECT_FALSE(agent.SetDestination(refusal.point));
	EXPECT_FALSE(agent.PathPending());
	EXPECT_EQ(agent.HasPath(), hadPath);
	EXPECT_EQ(agent.Destination(), destination);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTest, testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavAgentTest, EnablingOffTheMeshLogsAndWarpPutsItOn) {
	NavAgent& agent = AddAgent({40, 0, 40});
	EXPECT_EQ(rt.Log().CountContaining("NavAgent on 'Guest'"), 1);
	ExpectLog(LogLevel::Error, "NavAgent on 'Guest' has no navigation mesh");
	EXPECT_FALSE(agent.IsOnNavMesh());
	EXPECT_FALSE(agent.SetDestination(Goal));
	EXPECT_FALSE(agent.Warp({40, 0, 41}));
	// Removes the expected error so that TearDown counts none.
	rt.Log().Clear();

	ASSERT_TRUE(agent.Warp(Goal));
	EXPECT_TRUE(agent.IsOnNavMesh());
	EXPECT_LT(FlatDistance(agent.GetTransform().Position(), Goal), 0.01f);
	EXPECT_TRUE(agent.SetDestination(Start));
}

TEST_F(NavAgentTest, CodeMovesAreOverriddenButWarpMoves) {
	NavAgent& agent = AddAgent();
	Transform& t = agent.GetTransform();
	const Vec3 placed = t.Position();
	// The new spot is on the mesh too, so the agent is put back because the move bypassed Warp,
	// not because the point is bad.
	t.SetPosition({3, 0, 3});
	rt.RunFrames(1);
	EXPECT_LT(FlatDistance(t.Position(), placed), 0.01f);

	ASSERT_TRUE(agent.Warp({3, 0, 3}));
	rt.RunFrames(1);
	EXPECT_LT(FlatDistance(t.Position(), {3, 0, 3}), 0.01f);
}

TEST_F(NavAgentTest, HidingOrDestroyingTakesTheAgentAndItsPathOff) {
	NavAgent& agent = AddAgent();
	ASSERT_TRUE(agent.SetDestination(Goal));
	rt.RunFrames(10);
	ASSERT_TRUE(agent.HasPath());

	agent.GetObject().SetActive(false);
	EXPECT_FALSE(agent.IsOnNavMesh());
	EXPECT_FALSE(agent.HasPath());
	EXPECT_EQ(World().AgentCount(), 0);

	const Vec3 hiddenAt = agent.GetTransform().Position();
	// Showing it again puts it back on the mesh where it was hidden, but the old destination is
	// not resumed.
	agent.GetObject().SetActive(true);
	EXPECT_TRUE(agent.IsOnNavMesh());
	EXPECT_FALSE(agent.HasPath());
	EXPECT_FALSE(agent.PathPending());
	EXPECT_LT(FlatDistance(agent.GetTransform().Position(), hiddenAt), 0.01f);

	Destroy(agent.GetObject());
	EXPECT_EQ(World().AgentCount(), 0); // at once, not at the end of the frame
	rt.RunFrames(1);
}

TEST_F(NavAgentTest, FieldChangesTakeEffectAndTimeScaleZeroFreezes) {
	NavAgent& agent = AddAgent();
	Transform& t = agent.GetTransform();
	ASSERT_TRUE(agent.SetDestination(Goal));
	// Set after the destination was given, so the change has to reach an agent already under way.
	agent.speed = 1.0f;
	rt.RunFrames(50);
	EXPECT_GT(agent.Velocity().Magnitude(), 0.5f);
	EXPECT_LE(agent.Velocity().Magnitude(), 1.05f);

	// Unlike hiding, stopping keeps the path, so clearing the flag is enough to walk on without a
	// new SetDestination.
	agent.isStopped = true;
	rt.RunFrames(25);
	EXPECT_LT(agent.Velocity().Magnitude(), 0.01f);
	EXPECT_TRUE(agent.HasPath());
	agent.isStopped = false;
	rt.RunFrames(10);
	EXPECT_GT(agent.Velocity().Magnitude(), 0.5f);

	rt.Get().SetTimeScale(0.0f);
	const Vec3 frozenAt = t.Position();
	const Quat facing = t.Rotation();
	rt.RunFrames(50);
	// Compared exactly, with no tolerance: at time scale zero frames still run but must not nudge
	// the pose at all.
	EXPECT_EQ(t.Position(), frozenAt);
	EXPECT_EQ(t.Rotation(), facing);
	rt.Get().SetTimeScale(1.0f);
	rt.RunFrames(5);
	EXPECT_GT(FlatDistance(t.Position(), frozenAt), 0.1f);
}

} // namespace
