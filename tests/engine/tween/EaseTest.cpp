/*
 * Checks Evaluate against known points of the easing curves in a table. Each row gives a name, an
 * Ease value and two expected heights, and one parameterized test runs over the rows, testing the
 * inner points with a tolerance and both ends exactly. A separate test passes an explicit
 * overshoot to the Back curves, which the table rows leave at the default.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine::Tw;

struct EaseCase {
	const char* name;
	Ease ease;
	float quarter, half; // values at t = 0.25 and t = 0.5, from the textbook formulas
};

// Heights are rounded to five decimals, which the 1e-4 tolerance absorbs. InQuad at 0.25 is 0.25 *
// 0.25 = 0.0625, and OutQuad is its mirror, 1 - 0.75 * 0.75 = 0.4375.
const EaseCase EaseCases[] = {
    {"Linear", Ease::Linear, 0.25f, 0.5f},
    {"InSine", Ease::InSine, 0.07612f, 0.29289f},
    {"OutSine", Ease::OutSine, 0.38268f, 0.70711f},
    {"InOutSine", Ease::InOutSine, 0.14645f, 0.50000f},
    {"InQuad", Ease::InQuad, 0.06250f, 0.25000f},
    {"OutQuad", Ease::OutQuad, 0.43750f, 0.75000f},
    {"InOutQuad", Ease::InOutQuad, 0.12500f, 0.50000f},
    {"InCubic", Ease::InCubic, 0.01562f, 0.12500f},
    {"OutCubic", Ease::OutCubic, 0.57812f, 0.87500f},
    {"InOutCubic", Ease::InOutCubic, 0.06250f, 0.50000f},
    {"InQuart", Ease::InQuart, 0.00391f, 0.06250f},
    {"OutQuart", Ease::OutQuart, 0.68359f, 0.93750f},
    {"InOutQuart", Ease::InOutQuart, 0.03125f, 0.50000f},
    {"InQuint", Ease::InQuint, 0.00098f, 0.03125f},
    {"OutQuint", Ease::OutQuint, 0.76270f, 0.96875f},
    {"InOutQuint", Ease::InOutQuint, 0.01562f, 0.50000f},
    {"InExpo", Ease::InExpo, 0.00552f, 0.03125f},
    {"OutExpo", Ease::OutExpo, 0.82322f, 0.96875f},
    {"InOutExpo", Ease::InOutExpo, 0.01562f, 0.50000f},
    {"InCirc", Ease::InCirc, 0.03175f, 0.13397f},
    {"OutCirc", Ease::OutCirc, 0.66144f, 0.86603f},
    {"InOutCirc", Ease::InOutCirc, 0.06699f, 0.50000f},
    {"InBack", Ease::InBack, -0.06414f, -0.08770f},
    {"OutBack", Ease::OutBack, 0.81741f, 1.08770f},
    {"InOutBack", Ease::InOutBack, -0.09968f, 0.50000f},
    {"InElastic", Ease::InElastic, -0.00552f, -0.01563f},
    {"OutElastic", Ease::OutElastic, 0.91161f, 1.01562f},
    {"InOutElastic", Ease::InOutElastic, 0.01197f, 0.50000f},
    {"InBounce", Ease::InBounce, 0.02734f, 0.23438f},
    {"OutBounce", Ease::OutBounce, 0.47266f, 0.76562f},
    {"InOutBounce", Ease::InOutBounce, 0.11719f, 0.50000f},
};

class EaseTable : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, MatchesTheCurveAndEndsExactly) {
	const EaseCase& c = GetParam();
	// The ends have no tolerance, so a formula that only comes close to 0 or 1 fails.
	EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
	EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 1e-4f);
	EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-4f);
	EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Eases, EaseTable, testing::ValuesIn(EaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EaseTest, BackOvershootSetsTheDip) {
	// No overshoot is a plain cubic; a larger one dips further below the start.
	EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
	// The cube 0.015625 * 4 gives 0.0625 and the square 0.0625 * 3 gives 0.1875, so the curve is
	// at -0.125, below its start.
	EXPECT_NEAR(Evaluate(Ease::InBack, 0.25f, 3.0f), 0.015625f * 4.0f - 0.0625f * 3.0f, 1e-6f);
	// OutBack is InBack turned around: 1 minus its height at 1 - 0.75 = 0.25, which is 1.125 here.
	EXPECT_NEAR(Evaluate(Ease::OutBack, 0.75f, 3.0f), 1.0f - (0.015625f * 4.0f - 0.0625f * 3.0f), 1e-6f);
}

} // namespace
