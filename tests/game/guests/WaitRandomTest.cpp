/*
 * Runs a guest's one-task wait graph to its end under a seeded random generator, then checks how
 * many 0.02 s frames it took and how it came out. The fixture's Wait() seeds, starts the graph and
 * counts; the range cases feed it twenty seeds, while the equal-bounds case demands an exact
 * count. Repeated calls add further guests to the same runtime.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/guests/GraphTasks/WaitRandom.h"
#include "tests/game/guests/GraphTaskTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace GraphTaskTest;
using Engine::Graph::Tasks::FinishStatus;
using Engine::Graph::Tasks::WaitRandom;

class WaitRandomTest : public testing::Test {
protected:
	// Frames (of 0.02 s) the wait lasted, with its outcome.
	std::pair<int, Outcome> Wait(const GraphAsset& graph, uint32_t seed) {
		// Seeded before StartBehaviour(), so that a draw made during the start already depends on
		// this seed.
		Random::InitState(seed);
		GraphOwner& owner = rt.Create("Guest").AddComponent<GraphOwner>();
		owner.graph = &graph;
		owner.StartBehaviour();
		int frames = RunUntilEnded(rt, owner, 1000);
		return {frames, OutcomeOf(owner)};
	}
	TestRuntime rt;
};

struct Range {
	const char* name;
	float waitMin, waitMax;
};

const Range Ranges[] = {{"Ordered", 1, 3}, {"Crossed", 3, 1}};

class WaitRangeTest : public WaitRandomTest, public testing::WithParamInterface<Range> {};

TEST_P(WaitRangeTest, EndsWithinTheBoundsAndVariesWithTheSeed) {
	GraphAsset graph = OneTask<WaitRandom>(GetParam().waitMin, GetParam().waitMax);
	std::set<int> lengths;
	for (uint32_t seed = 1; seed <= 20; ++seed) {
		auto [frames, outcome] = Wait(graph, seed);
		EXPECT_EQ(outcome, Outcome::Succeeded);
		// 1 to 3 s at 0.02 s a frame is 50 to 150 frames. Both rows share these limits, so crossed
		// bounds must act as if they were swapped.
		EXPECT_GE(frames, 50);
		EXPECT_LE(frames, 150);
		lengths.insert(frames);
	}
	EXPECT_GE(lengths.size(), 10u) << "the draw hardly varies";
}

INSTANTIATE_TEST_SUITE_P(Ranges, WaitRangeTest, testing::ValuesIn(Ranges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitRandomTest, EqualBoundsWaitExactlyAndReportTheFinishStatus) {
	GraphAsset succeeds = OneTask<WaitRandom>(2.0f, 2.0f);
	GraphAsset fails = OneTask<WaitRandom>(2.0f, 2.0f, FinishStatus::Failure);
	EXPECT_EQ(Wait(succeeds, 1), std::make_pair(100, Outcome::Succeeded));
	// A failed list shows as "Done" one tick after the end.
	EXPECT_EQ(Wait(fails, 1), std::make_pair(101, Outcome::Failed));
	EXPECT_EQ(WaitRandom().Info(), "Wait random sec.");
}

} // namespace
