/*
 * Runs the Transform shortcuts on real objects in a test runtime and checks where they leave the
 * object. A table pairs a function that starts a tween with one that checks the end state, and one
 * parameterized test plays each pair for a full second. The fixture tests then stop part way, to
 * check the path of a jump, a full turn, a punch and a shake, and to check when a start value is
 * read. Frames are 0.02 s long unless a call says otherwise, so frame counts translate directly
 * into tween time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;
using namespace Engine::Tw;

constexpr Vec3 Start{0.3f, 1.7f, -2.1f};

// Every shortcut runs 1 s on an object at Start with rotation Euler(0, 30, 0) and scale 1.
struct EndCase {
	const char* name;
	// Starts the tween and drops the handle; the tween has to play on without it.
	std::function<void(Transform&)> make;
	std::function<void(const Transform&)> check; // after 1 s of 0.02 s frames
};

// Compares the angle between the two rotations instead of their components, so small rounding in
// the quaternion passes.
void ExpectRotation(const Transform& t, Quat expected) {
	EXPECT_LT(Angle(t.Rotation(), expected), 0.05f);
}

const EndCase EndCases[] = {
    {"MoveEndsExactlyOnTarget",
     [](Transform& t) {
	     DOMove(t, {1.3f, -2.7f, 0.1f}, 1.0f);
     },
     [](const Transform& t) { EXPECT_EQ(t.Position(), Vec3(1.3f, -2.7f, 0.1f)); }},
    {"MoveYLeavesXAndZ", [](Transform& t) { DOMoveY(t, 5.0f, 1.0f); },
     [](const Transform& t) { EXPECT_EQ(t.Position(), Vec3(Start.x, 5.0f, Start.z)); }},
    {"LocalMoveXRelative", [](Transform& t) { DOLocalMoveX(t, 1.0f, 1.0f).SetRelative(); },
     [](const Transform& t) { EXPECT_FLOAT_EQ(t.LocalPosition().x, Start.x + 1.0f); }},
    {"FromEndsWhereItWas",
     [](Transform& t) {
	     // From() makes the given value the starting point, so the tween runs from (9, 9, 9) back
	     // to where the object stood.
	     DOMove(t, {9, 9, 9}, 1.0f).From();
     },
     [](const Transform& t) { EXPECT_EQ(t.Position(), Start); }},
    {"ScaleUniform", [](Transform& t) { DOScale(t, 2.5f, 1.0f); },
     [](const Transform& t) { EXPECT_EQ(t.LocalScale(), Vec3(2.5f, 2.5f, 2.5f)); }},
    {"ScaleZOnly", [](Transform& t) { DOScaleZ(t, 3.0f, 1.0f); },
     [](const Transform& t) { EXPECT_EQ(t.LocalScale(), Vec3(1, 1, 3)); }},
    {"RotateFast",
     [](Transform& t) {
	     // From 30 to 300 degrees the short way is 90 degrees backwards. Only the end is checked
	     // here, not the way taken.
	     DORotate(t, {0, 300, 0}, 1.0f);
     },
     [](const Transform& t) { ExpectRotation(t, Quat::Euler(0, 300, 0)); }},
    {"RotateQuaternion", [](Transform& t) { DORotateQuaternion(t, Quat::Euler(40, 0, 10), 1.0f); },
     [](const Transform& t) { ExpectRotation(t, Quat::Euler(40, 0, 10)); }},
    {"LookAtAboutYOnly", [](Transform& t) { DOLookAt(t, Start + Vec3(5, 7, 0), 1.0f, AxisConstraint::Y); },
     [](const Transform& t) { ExpectRotation(t, Quat::Euler(0, 90, 0)); }},
    {"JumpLandsOnTheEnd",
     [](Transform& t) {
	     // Three hops of height 2. The last one has to come down exactly on the target, with no
	     // height left over.
	     DOJump(t, {4, 0, 0}, 2.0f, 3, 1.0f);
     },
     [](const Transform& t) { EXPECT_EQ(t.Position(), Vec3(4, 0, 0)); }},
    {"PunchScaleRestsAtStart",
     [](Transform& t) {
	     // A punch swings around the start value and has no target of its own, so after its full
	     // duration the scale must be exactly 1 again.
	     DOPunchScale(t, {0.5f, 0.5f, 0.5f}, 1.0f);
     },
     [](const Transform& t) { EXPECT_EQ(t.LocalScale(), Vec3::One()); }},
    {"PunchPositionRestsAtStart",
     [](Transform& t) {
	     DOPunchPosition(t, {0, 1, 0}, 1.0f, 5, 0.5f);
     },
     [](const Transform& t) { EXPECT_EQ(t.LocalPosition(), Start); }},
    {"ShakePositionRestsAtStart", [](Transform& t) { DOShakePosition(t, 1.0f, 2.0f); },
     [](const Transform& t) { EXPECT_EQ(t.LocalPosition(), Start); }},
    {"ShakeScaleRestsAtStart", [](Transform& t) { DOShakeScale(t, 1.0f, 0.5f, 20, 45, false); },
     [](const Transform& t) { EXPECT_EQ(t.LocalScale(), Vec3::One()); }},
    {"ShakeRotationRestsAtStart", [](Transform& t) { DOShakeRotation(t, 1.0f, 30.0f); },
     [](const Transform& t) { EXPECT_LT(Angle(t.LocalRotation(), Quat::Euler(0, 30, 0)), 1e-3f); }},
};

class TransformTweenEnds : public testing::TestWithParam<EndCase> {};

TEST_P(TransformTweenEnds, EndState) {
	TestRuntime rt;
	Transform& t = rt.Create("Subject", Start).GetTransform();
	// The rotation has to be set before make runs, since the tweens take the object's state as
	// their start.
	t.SetRotation(Quat::Euler(0, 30, 0));
	GetParam().make(t);
	// 50 frames of 0.02 s are exactly the 1 s that the shortcuts last, so the last frame must
	// already give the end state.
	rt.RunFrames(50);
	GetParam().check(t);
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, TransformTweenEnds, testing::ValuesIn(EndCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TransformTweensTest : public testing::Test {
protected:
	TestRuntime rt;
	// Declared after rt because members are initialized in order and this one needs a working
	// runtime.
	Transform& subject = rt.Create("Subject").GetTransform();
};

TEST_F(TransformTweensTest, MoveIsNotThereBeforeTheLastFrame) {
	DOMove(subject, {1, 0, 0}, 1.0f);
	// 0.98 s of 1 s. A linear tween would stand at 0.98, so the lower bound also needs a default
	// ease that runs ahead of linear near its end.
	rt.RunFrames(49);
	EXPECT_LT(subject.Position().x, 1.0f);
	EXPECT_GT(subject.Position().x, 0.99f);
}

TEST_F(TransformTweensTest, JumpPeaksAtPowerAboveTheLineMidway) {
	DOJump(subject, {4, 2, 0}, 3.0f, 1, 1.0f).SetEase(Ease::Linear);
	rt.RunFrames(25);
	EXPECT_NEAR(subject.Position().x, 2.0f, 1e-4f);
	// Half way the straight line from the origin to (4, 2, 0) is at height 1, and the single hop
	// adds its full power of 3 there.
	EXPECT_NEAR(subject.Position().y, 1.0f + 3.0f, 1e-4f);
}

TEST_F(TransformTweensTest, JumpReadsItsStartWhenItStarts) {
	Sequence s = DOJump(subject, {4, 0, 0}, 1.0f, 2, 1.0f);
	s.SetDelay(0.2f).SetEase(Ease::Linear);
	subject.SetPosition({-2, 0, 0}); // moved after the call, before the start
	// 10 frames use up exactly the 0.2 s delay, and the object must still be where it was put.
	rt.RunFrames(10);
	EXPECT_EQ(subject.Position(), Vec3(-2, 0, 0));
	rt.RunFrames(25); // half way, between the two hops: on the line from the new start
	// Half way from -2 to 4 is 1. Had the start been read at the call, it would be half way from 0
	// to 4, which is 2.
	EXPECT_NEAR(subject.Position().x, 1.0f, 1e-4f);
	EXPECT_NEAR(subject.Position().y, 0.0f, 1e-4f);
}

TEST_F(TransformTweensTest, FastBeyond360TurnsThroughTheWholeDifference) {
	// Fast takes the short way to 360 (nowhere); FastBeyond360 makes the full turn.
	DORotate(subject, {0, 360, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
	// Half of a full turn is 180 degrees, where a tween that had nowhere to go would still be at
	// 0.
	rt.RunFrames(25);
	EXPECT_LT(Angle(subject.Rotation(), Quat::Euler(0, 180, 0)), 0.1f);
}

TEST_F(TransformTweensTest, PunchAndShakeMoveInBetween) {
	DOPunchScale(subject, {1, 1, 1}, 1.0f);
	auto& other = rt.Create("Other").GetTransform();
	DOShakePosition(other, 1.0f, 1.0f);
	float maxScale = 1, maxOffset = 0;
	// Stops one frame before the end, because both tweens return to rest there. The largest values
	// are kept since the swing may peak in any frame.
	for (int i = 0; i < 49; ++i) {
		rt.RunFrames(1);
		maxScale = std::max(maxScale, subject.LocalScale().x);
		maxOffset = std::max(maxOffset, other.LocalPosition().Magnitude());
	}
	EXPECT_GT(maxScale, 1.3f);
	EXPECT_GT(maxOffset, 0.2f);
	// The shake has strength 1, so its offset may not go beyond 1, apart from rounding.
	EXPECT_LE(maxOffset, 1.0f + 1e-4f);
}

TEST_F(TransformTweensTest, ValueTweensCoverEveryChannelType) {
	Vec2 v2;
	Color c;
	To([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2(2, -4), 0.5f);
	To(
	    HandleOf(subject), [&] { return c; }, [&](Color v) { c = v; }, Color{0.2f, 0.4f, 0.6f, 0.8f}, 0.5f);
	// The run is as long as both tweens, so the end values must be met exactly.
	rt.RunSeconds(0.5f);
	EXPECT_EQ(v2, Vec2(2, -4));
	// The outer parentheses keep the commas in the braces from splitting the macro's arguments.
	EXPECT_EQ(c, (Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

} // namespace
