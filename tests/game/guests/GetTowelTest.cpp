#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/guests/GraphTasks/GetTowel.h"
#include "tests/game/guests/GraphTaskTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace GraphTaskTest;

// Stands in for the janitor: counts the towels asked for and when.
class FakeJanitor : public Component {
public:
	int capacity = 2;
	std::vector<uint64_t> towelFrames;
	void GetTowel() { towelFrames.push_back(Time::FrameCount()); }
	int StackCapacity() const { return capacity; }
};

using GetTowel = Engine::Graph::Tasks::GetTowel<FakeJanitor>;

struct Fetch {
	const char* name;
	int count, capacity;
	int towels;
	int frames; // until success
};

const Fetch Fetches[] = {
    {"CutToTheStack", 3, 2, 2, 50},
    {"One", 1, 5, 1, 25},
    {"NoneWanted", 0, 5, 0, 0},
    {"NoStack", 2, 0, 0, 0},
};

class GetTowelTest : public testing::TestWithParam<Fetch> {};

TEST_P(GetTowelTest, TakesOneTowelEveryHalfSecondUpToTheStack) {
	const Fetch& c = GetParam();
	TestRuntime rt;
	GraphAsset graph = OneTask<GetTowel>(c.count);
	SceneObject& worker = rt.Create("Janitor");
	FakeJanitor& janitor = worker.AddComponent<FakeJanitor>();
	janitor.capacity = c.capacity;
	GraphOwner& owner = worker.AddComponent<GraphOwner>();
	owner.graph = &graph;
	const uint64_t startFrame = Time::FrameCount();
	owner.StartBehaviour();

	EXPECT_NEAR(RunUntilEnded(rt, owner, 200), c.frames, c.towels);
	EXPECT_EQ(OutcomeOf(owner), Outcome::Succeeded);
	ASSERT_EQ(static_cast<int>(janitor.towelFrames.size()), c.towels);
	// The timer must pass half a second: 25 frames of 0.02 s, or 26 where the float sum falls short.
	uint64_t last = startFrame;
	for (uint64_t f : janitor.towelFrames) {
		EXPECT_NEAR(static_cast<double>(f - last), 25.0, 1.0);
		last = f;
	}
}

INSTANTIATE_TEST_SUITE_P(Fetches, GetTowelTest, testing::ValuesIn(Fetches),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
