/*
 * Checks helpers for movement, rounding and list picks. The jump arc is tested as plain
 * arithmetic, while the flights run on a test runtime whose frames are advanced by hand, so a
 * target can move or an object can vanish between two steps. The list helpers are checked by
 * results that do not depend on the random order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/ExtensionMethods.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

// The height is the straight line plus a bump of 4 * height * t * (1 - t). At t = 0.25 the line
// gives 0.5 and the bump 4 * 2 * 0.25 * 0.75 = 1.5; at half time they give 1 and 2.
TEST(ExtensionMethodsTest, JumpArcPeaksAtHalfTimeAboveTheLine) {
	ExtensionMethods::JumpArc arc{{0, 0, 0}, {4, 2, 0}, 2.0f};
	struct Case {
		float t;
		Vec3 expected;
	} cases[] = {{0, {0, 0, 0}}, {0.5f, {2, 3, 0}}, {1, {4, 2, 0}}, {0.25f, {1, 0.5f + 1.5f, 0}}};
	for (const auto& c : cases) {
		Vec3 p = arc.Evaluate(c.t);
		EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
		EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
	}
	ExtensionMethods::JumpArc flat{{0, 0, 0}, {4, 2, 0}, 0.0f};
	EXPECT_NEAR(flat.Evaluate(0.5f).y, 1.0f, 1e-5f);
}

TEST(ExtensionMethodsTest, FlightsReachAMovingTargetAndDieWithTheMovedObject) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	auto& item = rt.Create("Item", {0, 0, 0});
	auto& goal = rt.Create("Goal", {5, 0, 0});
	bool landed = false;
	ExtensionMethods::MoveTo(item.GetTransform(), goal.GetTransform(), 0.5f).OnComplete([&] {
		landed = true;
	});
	rt.RunFrames(10);
	goal.GetTransform().SetPosition({5, 0, 5}); // the goal walks away mid-flight
	rt.RunFrames(30);
	EXPECT_TRUE(landed);
	EXPECT_NEAR(Distance(item.GetTransform().Position(), {5, 0, 5}), 0.0f, 1e-4f);

	auto& note = rt.Create("Note", {0, 0, 0});
	bool noteLanded = false;
	ExtensionMethods::JumpTo(note.GetTransform(), goal.GetTransform(), 2.0f, 0.5f).OnComplete([&] {
		noteLanded = true;
	});
	rt.RunFrames(10);
	Destroy(note);
	rt.RunFrames(30);
	EXPECT_FALSE(noteLanded);
}

TEST(ExtensionMethodsTest, RoundingMappingAndPicks) {
	// Doubles go to the nearest multiple and a tie goes to the even one: 7.5 / 5 = 1.5 and 12.5 /
	// 5 = 2.5 both become 2.
	EXPECT_DOUBLE_EQ(ExtensionMethods::Round(7.5, 5), 10.0);
	EXPECT_DOUBLE_EQ(ExtensionMethods::Round(12.5, 5), 10.0);
	// Floats go down to the multiple below instead, also under zero, so -1 becomes -5.
	EXPECT_FLOAT_EQ(ExtensionMethods::Round(9.9f, 5), 5.0f);
	EXPECT_FLOAT_EQ(ExtensionMethods::Round(19.0f, 5), 15.0f);
	EXPECT_FLOAT_EQ(ExtensionMethods::Round(-1.0f, 5), -5.0f);
	EXPECT_FLOAT_EQ(ExtensionMethods::Map(1, 1, 20, 0.5f, 2), 0.5f);
	EXPECT_FLOAT_EQ(ExtensionMethods::Map(20, 1, 20, 0.5f, 2), 2.0f);
	// The bit number wraps at 32, so 35 tests bit 3.
	EXPECT_TRUE(ExtensionMethods::Contains(1u << 3, 35));

	TestRuntime rt;
	std::vector<int> empty;
	EXPECT_EQ(ExtensionMethods::Random(empty), 0);
	EXPECT_EQ(ExtensionMethods::Dequeue(empty), 0);
	std::vector<int> one{7};
	ExtensionMethods::Shuffle(one);
	EXPECT_EQ(one, std::vector<int>{7});
	std::vector<int> many{1, 2, 3, 4, 5, 6};
	auto shuffled = ExtensionMethods::ShuffleAlloc(many);
	EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
	// Sorting undoes the shuffle, so a lost or doubled element shows up whatever order came out.
	std::sort(shuffled.begin(), shuffled.end());
	EXPECT_EQ(shuffled, many);
	EXPECT_TRUE(ExtensionMethods::IsOneOf(3, 1, 2, 3));
	EXPECT_TRUE(ExtensionMethods::IsNotOneOf(4, 1, 2, 3));
}

} // namespace
