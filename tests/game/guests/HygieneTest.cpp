/*
 * Tests a meter that falls with time, signals once when it gets low and signals again when topped
 * up far enough. The fixture counts both events through listeners. One test lets the meter run
 * down by time alone; the table cases stop the decay and apply single top-ups, so their results
 * are plain sums.
 */
#include <gtest/gtest.h>

#include "game/guests/Hygiene.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

class HygieneTest : public testing::Test {
protected:
	void SetUp() override {
		rt.Build([](SceneBuildContext&) {});
		meter = &rt.Create("Meter").AddComponent<Hygiene>();
		meter->OnHygieneLow.AddListener([this] { ++lows; });
		meter->OnHygieneReplenished.AddListener([this] { ++replenishes; });
	}

	TestRuntime rt;
	Hygiene* meter = nullptr;
	int lows = 0;
	int replenishes = 0;
};

TEST_F(HygieneTest, RunsDownPerStepAndTurnsDirtyOnceAtThirty) {
	rt.RunSeconds(10.0f);
	EXPECT_NEAR(meter->hygiene, 95.0f, 0.01f);
	// At 139.9 s the meter stands at 100 - 69.95 = 30.05, just above the threshold.
	rt.RunSeconds(129.9f);
	EXPECT_EQ(lows, 0);
	EXPECT_FALSE(meter->IsDirty());
	rt.RunSeconds(0.2f); // 140 s: 70 points at 0.5 a second
	EXPECT_EQ(lows, 1);
	EXPECT_TRUE(meter->IsDirty());
	rt.RunSeconds(100.0f);
	// By 240.1 s the decay would have taken 120.05 points, so this shows the floor at zero, and
	// that staying low raises no second event.
	EXPECT_EQ(meter->hygiene, 0.0f);
	EXPECT_EQ(lows, 1);
}

// Top-ups on a meter left dirty (or clean) at `before`.
struct TopUp {
	const char* name;
	bool dirty;
	float before, amount;
	// True only when a dirty meter ends strictly above 30: 30 + 5 does, while 25 + 5 lands on 30
	// and does not.
	bool replenished;
	float after;
};

// clang-format off
const TopUp TopUps[] = {
    // name                         dirty  before  amount  replenished after
    {"DirtyAtThirtyPlusFive",       true,  30.0f,   5.0f,  true,        35.0f},
    {"DirtyAtTwentyPlusFive",       true,  20.0f,   5.0f,  false,       25.0f},
    {"LandingOnThirtyStaysDirty",   true,  25.0f,   5.0f,  false,       30.0f},
    {"CleanMeterNeverReplenishes",  false, 80.0f,  50.0f,  false,      100.0f},
    {"TakingAwayStopsAtZero",       true,  10.0f, -50.0f,  false,        0.0f},
};
// clang-format on

void PrintTo(const TopUp& t, std::ostream* os) {
	*os << t.name;
}

class HygieneTopUpTest : public HygieneTest, public testing::WithParamInterface<TopUp> {};

TEST_P(HygieneTopUpTest, ReplenishedOnlyWhenLiftedAboveThirtyFromDirty) {
	const TopUp& t = GetParam();
	meter->hygieneDecreaseRate = 0.0f;
	// A dirty case first drops to 10 and runs one frame, so the meter itself turns dirty. Only
	// then is the starting value written, with no frame before the top-up, so a meter can be dirty
	// at exactly 30.
	meter->hygiene = t.dirty ? 10.0f : t.before;
	rt.RunFrames(1);
	ASSERT_EQ(meter->IsDirty(), t.dirty);
	meter->hygiene = t.before;
	meter->IncreaseHygiene(t.amount);
	meter->IncreaseHygiene(0.0f); // a second call past the threshold raises nothing more
	EXPECT_EQ(replenishes, t.replenished ? 1 : 0);
	EXPECT_FLOAT_EQ(meter->hygiene, t.after);
	EXPECT_EQ(meter->IsDirty(), t.dirty && !t.replenished);
}

INSTANTIATE_TEST_SUITE_P(TopUps, HygieneTopUpTest, testing::ValuesIn(TopUps),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
