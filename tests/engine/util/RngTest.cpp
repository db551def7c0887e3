/*
 * Checks the random generator in two ways: exact output for known seeds, and limits that large
 * samples must respect for ranges, unit shapes and shuffles. The seeds are fixed, so a statistical
 * check gives the same result on every run and cannot fail now and then. Changing a seed or the
 * number of draws a method takes can therefore move a result that was close to its tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <set>

#include "engine/util/Rng.h"

namespace {

using namespace Engine;

// Large enough that about 100 draws are expected in each thousandth of a range, which the float
// spread check relies on.
constexpr int Draws = 100000;

TEST(RngTest, MatchesThePublishedPcg32Sequence) {
	// The generator's reference output for seed 42, stream 54: any drift in the arithmetic shows here,
	// whatever the platform.
	Rng rng(42, 54);
	for (uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
		EXPECT_EQ(rng.NextU32(), expected);
}

TEST(RngTest, SeedsReproduce) {
	Rng a(12345), b(99);
	// The generator starts from another seed, so matching the first one shows that InitState
	// replaces the old state entirely.
	b.InitState(12345);
	Rng other(12346);
	int differing = 0;
	for (int i = 0; i < 1000; ++i) {
		uint32_t value = a.NextU32();
		ASSERT_EQ(value, b.NextU32()) << i;
		differing += value != other.NextU32();
	}
	// Neighbouring seeds must give unrelated sequences; the slack of a few draws allows for chance
	// matches.
	EXPECT_GT(differing, 990);
}

TEST(RngTest, IntRangeStaysInsideAndReachesBothEnds) {
	struct Case {
		int min, maxExclusive;
	};
	const Case cases[] = {{0, 10}, {-3, 3}, {5, 6}, {100, 103}};
	Rng rng(3);
	for (const Case& c : cases) {
		std::set<int> seen;
		for (int i = 0; i < Draws; ++i) {
			int value = rng.Range(c.min, c.maxExclusive);
			ASSERT_GE(value, c.min);
			ASSERT_LT(value, c.maxExclusive);
			seen.insert(value);
		}
		// With every value inside the range, as many distinct values as the range is wide means
		// that none was missed.
		EXPECT_EQ(static_cast<int>(seen.size()), c.maxExclusive - c.min) << c.min;
	}
}

TEST(RngTest, IntRangeEdges) {
	Rng rng(4);
	// An empty or reversed range returns its first argument.
	EXPECT_EQ(rng.Range(5, 5), 5);
	EXPECT_EQ(rng.Range(7, 3), 7);
	bool negative = false, positive = false;
	for (int i = 0; i < 1000; ++i) { // the full width must not overflow
		// The width here is 4294967295, which int cannot hold; both signs must turn up among the
		// results.
		int value = rng.Range(INT_MIN, INT_MAX);
		ASSERT_LT(value, INT_MAX);
		(value < 0 ? negative : positive) = true;
	}
	EXPECT_TRUE(negative && positive);
}

TEST(RngTest, FloatRangeStaysInsideEitherOrder) {
	struct Case {
		float min, maxInclusive;
	};
	const Case cases[] = {{0, 1}, {-2, 5}, {3, 3}, {5, -1}, {0.1f, 0.2f}, {-1e30f, 1e30f}};
	Rng rng(5);
	for (const Case& c : cases) {
		float lo = std::min(c.min, c.maxInclusive), hi = std::max(c.min, c.maxInclusive);
		// Start at the opposite ends so that the first draw replaces both.
		float least = hi, most = lo;
		for (int i = 0; i < Draws; ++i) {
			float value = rng.Range(c.min, c.maxInclusive);
			ASSERT_GE(value, lo);
			ASSERT_LE(value, hi);
			least = std::min(least, value);
			most = std::max(most, value);
		}
		// Spread over the whole range, not a part of it.
		EXPECT_LE(least, lo + (hi - lo) * 0.001f);
		// For 0 to 1 this asks for a draw of at least 0.999. For 3 to 3 the margin is zero and
		// every draw must be 3.
		EXPECT_GE(most, hi - (hi - lo) * 0.001f);
	}
}

TEST(RngTest, ValueCoversTheUnitInterval) {
	Rng rng(6);
	double sum = 0;
	for (int i = 0; i < Draws; ++i) {
		float value = rng.Value();
		ASSERT_GE(value, 0.0f);
		ASSERT_LE(value, 1.0f);
		sum += value;
	}
	// The mean of this many uniform draws strays by about 0.0009, so 0.01 leaves ample room
	// without hiding a real bias.
	EXPECT_NEAR(sum / Draws, 0.5, 0.01);
}

TEST(RngTest, UnitShapes) {
	Rng rng(8);
	glm::vec3 sum(0);
	for (int i = 0; i < 10000; ++i) {
		glm::vec2 disc = rng.InsideUnitCircle();
		// Disc and ball points get no tolerance, while the direction below does, since its length
		// is subject to rounding.
		ASSERT_LE(disc.x * disc.x + disc.y * disc.y, 1.0f);
		glm::vec3 ball = rng.InsideUnitSphere();
		ASSERT_LE(ball.x * ball.x + ball.y * ball.y + ball.z * ball.z, 1.0f);
		glm::vec3 dir = rng.OnUnitSphere();
		ASSERT_NEAR(std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z), 1.0f, 1e-5f);
		sum += dir;
	}
	// No favoured direction (a corner-biased sampler would drift).
	EXPECT_NEAR(sum.x / 10000, 0, 0.03);
	// Each component's mean strays by about 0.006 over 10000 directions, so 0.03 is roughly five
	// times that.
	EXPECT_NEAR(sum.y / 10000, 0, 0.03);
	EXPECT_NEAR(sum.z / 10000, 0, 0.03);
}

TEST(RngTest, ShuffleIsAReproduciblePermutation) {
	std::vector<int> items(20);
	std::iota(items.begin(), items.end(), 0);
	std::vector<int> first = items, second = items;
	Rng a(9), b(9);
	a.Shuffle(first);
	b.Shuffle(second);
	EXPECT_EQ(first, second);
	EXPECT_NE(first, items);
	// Sorting brings back the original only if nothing was lost or duplicated.
	std::sort(first.begin(), first.end());
	EXPECT_EQ(first, items);

	std::vector<int> empty, single{1};
	// Nothing can be swapped in either list; the calls must simply leave them as they are.
	a.Shuffle(empty);
	a.Shuffle(single);
	EXPECT_EQ(single, std::vector<int>{1});
}

} // namespace
