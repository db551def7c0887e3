/*
 * Checks an offset that keeps a drawn vector's direction, lengthens it by the inner radius and
 * cuts it to the outer one. The table tests the bare formula; the second test runs the same rule
 * as a graph task that moves a blackboard point and logs the move.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/guests/GraphTasks/RandomOffset.h"
#include "tests/game/guests/GraphTaskTestSupport.h"

namespace {

using namespace GraphTaskTest;
using Engine::Graph::Tasks::OffsetFor;
using Engine::Graph::Tasks::RandomOffset;

struct OffsetCase {
	Vec3 r;
	float radius, innerRadius;
	Vec3 offset;
};

// The second row grows from 0.25 to 0.25 + 0.5 = 0.75; the third would reach 0.8 + 0.5 = 1.3 and
// is cut to 1.
const OffsetCase OffsetCases[] = {
    {{0.5f, 0, 0}, 1, 0, {0.5f, 0, 0}},      // the defaults keep the draw
    {{0, 0, 0.25f}, 1, 0.5f, {0, 0, 0.75f}}, // pushed out along itself
    {{0.8f, 0, 0}, 1, 0.5f, {1, 0, 0}},      // and cut to the radius
    {{0, 0, 0}, 1, 0.5f, {0, 0, 0}},         // no direction to push along
};

TEST(RandomOffsetFormula, PushesOutAndCuts) {
	for (const OffsetCase& c : OffsetCases) {
		const Vec3 got = OffsetFor(c.r, c.radius, c.innerRadius);
		EXPECT_NEAR(Distance(got, c.offset), 0.0f, 1e-5f) << ToString(c.r) << " gave " << ToString(got);
	}
}

TEST(RandomOffsetTask, MovesTheBoundPointByARingOffsetAndLogsIt) {
	TestRuntime rt;
	GraphAsset graph = OneTask<RandomOffset>(Var{"LookAtPoint"}, 1.0f, 0.5f);
	const Vec3 old{1, 2, 3};
	for (uint32_t seed = 1; seed <= 20; ++seed) {
		Random::InitState(seed);
		// Cleared each round so the counts below cover this seed's run only.
		rt.Log().Clear();
		GraphOwner& owner = rt.Create("Guest").AddComponent<GraphOwner>();
		owner.blackboard.SetValue("LookAtPoint", old);
		owner.graph = &graph;
		owner.StartBehaviour();
		EXPECT_EQ(OutcomeOf(owner), Outcome::Succeeded) << "ends in its start step";
		const Vec3 moved = owner.blackboard.GetValue<Vec3>("LookAtPoint").value() - old;
		EXPECT_FLOAT_EQ(moved.y, 0.0f);
		EXPECT_GE(moved.Magnitude(), 0.5f - 1e-5f);
		EXPECT_LE(moved.Magnitude(), 1.0f + 1e-5f);
		EXPECT_EQ(rt.Log().CountContaining(std::string("Random Offset:(")), 1);
		EXPECT_EQ(rt.Log().CountContaining(" / " + ToString(old) + " / " + ToString(old + moved)), 1);
	}
}

} // namespace
