/*
 * Runs small motion components in a test scene and compares positions, scales, rotations and
 * layers with values worked out by hand. Time advances in frames of 0.02 s, so most timed checks
 * allow a tolerance of a few frames' movement. Settings are in place before a motion begins, in
 * several tests by keeping the object inactive until then. Tables list times from the start of the
 * motion, and each row runs only the difference from the row before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Curve.h"
#include "game/presentation/Motion/LayerSwitcher.h"
#include "game/presentation/Motion/LookAtCamera.h"
#include "game/presentation/Motion/ObjectScaleToggle.h"
#include "game/presentation/Motion/ObjectScaler.h"
#include "game/presentation/Motion/PositionFollower.h"
#include "game/presentation/Motion/Rotator.h"
#include "game/presentation/Motion/ScaleAnimation.h"
#include "game/presentation/Motion/UpDownAnimation.h"
#include "game/presentation/Motion/UpDownMover.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

TEST(UpDownAnimationTest, BobsOneUnitUpAndBackEveryHalfSecondAfterTheStartDelays) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Marker", {0, 1, 0});
	// Inactive during setup, so the distance and curve are in place when the bob starts.
	o.SetActive(false);
	auto& bob = o.AddComponent<UpDownAnimation>();
	bob.valuePositionY = 1.0f;
	bob.curve = AnimationCurve::Linear(0, 0, 1, 1);
	o.SetActive(true); // wakes it: the start delay is drawn now
	const float d = bob.delay;
	ASSERT_GE(d, 0.0f);
	ASSERT_LE(d, UpDownAnimation::MaxStartDelay);
	// The turning points, frame by frame: each leg ends 1 unit from the last, half a second (and the
	// frame each wait takes) after it began; the first two legs also wait the start delay.
	struct Turn {
		// Seconds since waking and the height at which the marker reversed.
		float at, y;
	};
	std::vector<Turn> turns;
	float lastY = 1.0f, direction = 0.0f, lastMove = 0.0f;
	for (int frame = 1; frame <= 150; ++frame) {
		rt.RunFrames(1);
		const float y = o.GetTransform().Position().y;
		// Inside the loop d is the sign of this frame's movement and hides the start delay of the
		// same name. Frames without movement give 0 and leave the last direction alone, so a wait
		// between legs is not taken for a turn.
		const float d = y > lastY ? 1.0f : y < lastY ? -1.0f : 0.0f;
		// A turn is noticed only once the marker moves the other way, so it is stored with the
		// time and height of the last move, before the wait.
		if (d != 0 && direction != 0 && d != direction) turns.push_back({lastMove, lastY});
		if (d != 0) {
			direction = d;
			lastMove = static_cast<float>(frame) * 0.02f;
		}
		lastY = y;
	}
	// The first leg ends after one delay and 0.5 s. The second adds another delay, a waiting frame
	// and 0.5 s, and later legs add 0.52 s each. With a delay of 0 the turns fall at 0.5, 1.02,
	// 1.54 and 2.06 s.
	const struct {
		float at, y;
	} expected[] = {{d + 0.5f, 2.0f}, {2 * d + 1.02f, 1.0f}, {2 * d + 1.54f, 2.0f}, {2 * d + 2.06f, 1.0f}};
	ASSERT_GE(turns.size(), 4u);
	for (size_t i = 0; i < 4; ++i) {
		EXPECT_NEAR(turns[i].at, expected[i].at, 0.03f) << i;
		EXPECT_NEAR(turns[i].y, expected[i].y, 1e-4f) << i;
	}
	o.SetActive(false); // stops the bob where it is
	const float held = o.GetTransform().Position().y;
	rt.RunSeconds(0.5f);
	EXPECT_EQ(o.GetTransform().Position().y, held);
}

TEST(UpDownAnimationTest, AZeroLegTimeAlongAnotherAxisStillTakesAFramePerLeg) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Marker");
	auto& bob = o.AddComponent<UpDownAnimation>();
	o.SetActive(false);
	bob.axes = Axes::x;
	bob.valuePositionY = 2.0f;
	bob.timeAnimation = 0.0f;
	bob.delay = 0.0f;
	o.SetActive(true); // the first leg waits its frame; nothing runs away within the call
	EXPECT_EQ(o.GetTransform().Position(), Vec3::Zero());
	rt.RunFrames(10);
	// Despite its name, valuePositionY is the distance along the chosen axis, here x, so the
	// height must not change.
	EXPECT_EQ(o.GetTransform().Position().y, 0.0f);
}

TEST(UpDownMoverTest, SinksItsRangeAndRisesBackEvenlyForEver) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Pointer", {0, 3, 0});
	auto& mover = o.AddComponent<UpDownMover>();
	mover.yRange = 1.0f;
	mover.tweenSpeed = 0.5f;
	// tweenSpeed acts as seconds per leg: from 3 the object reaches 2 at 0.5 s and is back at 1 s.
	// At 5.5 s it has made five full cycles and half of another, so it is at the bottom again.
	const struct {
		float at;
		float y;
	} table[] = {{0.25f, 2.5f}, {0.5f, 2.0f}, {0.75f, 2.5f}, {1.0f, 3.0f}, {5.5f, 2.0f}};
	// Times from the tween's first move (its first frame starts it, the next tween pass moves it).
	ASSERT_TRUE([&] {
		// Steps one frame at a time until the object has left its start height, and fails if ten
		// checks see no movement.
		for (int i = 0; i < 10; ++i, rt.RunFrames(1))
			if (o.GetTransform().Position().y < 3.0f) return true;
		return false;
	}());
	// The frame that made the first move already counts, so the first row runs only 0.23 s more.
	float now = 0.02f;
	for (const auto& row : table) {
		rt.RunSeconds(row.at - now);
		now = row.at;
		EXPECT_NEAR(o.GetTransform().Position().y, row.y, 0.1f) << row.at;
	}
}

TEST(ScaleAnimationTest, PulsesOutAndBackAlongItsCurveIgnoringCallsDuringAPulse) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Button");
	o.GetTransform().SetLocalScale({2, 2, 2});
	auto& pulse = o.AddComponent<ScaleAnimation>();
	pulse.shouldSaveStartScale = true;
	pulse.AnimCurve = AnimationCurve::Linear(0, 0, 1, 1);
	pulse.AnimTime = 0.5f;
	pulse.AnimDelay = 0.1f;
	pulse.scaleValue = {1, 1, 1};
	rt.RunFrames(1);
	pulse.startScale = {2, 2, 2};
	pulse.StartScaleAnim();
	EXPECT_TRUE(pulse.onAnim);
	// After the 0.1 s delay the scale grows from 2 to 3 in 0.5 s and shrinks back in another 0.5
	// s. At 0.36 s it is 0.26 s into the growth, about 2.5, and at 0.86 s equally far into the
	// return.
	const struct {
		float at;
		float scale;
	} table[] = {{0.1f, 2.0f}, {0.36f, 2.5f}, {0.6f, 2.96f}, {0.86f, 2.5f}, {1.2f, 2.0f}};
	float now = 0;
	for (const auto& row : table) {
		rt.RunSeconds(row.at - now);
		now = row.at;
		// Had this call restarted the pulse, the next row would find about 2.3 at 0.6 s instead of
		// nearly 3.
		if (row.at == 0.36f) pulse.StartScaleAnim(); // ignored mid-pulse
		EXPECT_NEAR(o.GetTransform().LocalScale().x, row.scale, 0.1f) << row.at;
	}
	EXPECT_FALSE(pulse.onAnim);
}

TEST(ScaleAnimationTest, DisablingMidPulseLeavesTheRestScaleAndLoopingRestartsAtOnce) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Badge");
	auto& pulse = o.AddComponent<ScaleAnimation>();
	pulse.AnimCurve = AnimationCurve::Linear(0, 0, 1, 1);
	pulse.AnimTime = 0.25f;
	pulse.scaleValue = {1, 1, 1};
	pulse.looping = true;
	pulse.StartScaleAnim();
	// Growth ended at 0.25 s, so the badge is now shrinking, at about 1.8.
	rt.RunSeconds(0.3f);
	EXPECT_GT(o.GetTransform().LocalScale().x, 1.0f);
	rt.RunSeconds(0.25f); // the first pulse ended at 0.5 s: the next one is already swelling
	EXPECT_TRUE(pulse.onAnim);
	EXPECT_GT(o.GetTransform().LocalScale().x, 1.0f);
	// Disabling restores the rest scale at once instead of freezing mid-pulse, and the loop does
	// not start again by itself.
	pulse.SetEnabled(false);
	EXPECT_FALSE(pulse.onAnim);
	EXPECT_EQ(o.GetTransform().LocalScale(), Vec3::One());
	rt.RunSeconds(0.5f);
	EXPECT_EQ(o.GetTransform().LocalScale(), Vec3::One());
}

TEST(ScaleAnimationTest, ALoopingPulseWithZeroTimesRunsOncePerFrameInsteadOfHanging) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Badge");
	o.SetActive(false);
	auto& pulse = o.AddComponent<ScaleAnimation>();
	pulse.looping = true;
	// The pulse starts inside SetActive and looping follows it with another, so pulses that took
	// no frame would keep that call from returning.
	pulse.startWhenEnabled = true;
	o.SetActive(true); // returns: the pulse waits a frame
	EXPECT_TRUE(pulse.onAnim);
	rt.RunFrames(5);
	EXPECT_EQ(o.GetTransform().LocalScale(), Vec3::One());
}

TEST(ObjectScalerTest, ScalesByAFactorOfItsFirstFrameSizeAndBack) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Pad");
	o.GetTransform().SetLocalScale({2, 1, 2});
	auto& scaler = o.AddComponent<ObjectScaler>();
	// The first frame records (2, 1, 2) as the base size. Scaling multiplies it by 1.5 and
	// resetting returns to it; the argument of ResetScale is a duration.
	rt.RunFrames(1);
	scaler.Scale(1.5f);
	rt.RunSeconds(0.3f);
	EXPECT_EQ(o.GetTransform().LocalScale(), (Vec3{3, 1.5f, 3}));
	scaler.ResetScale(0.1f);
	rt.RunSeconds(0.15f);
	EXPECT_EQ(o.GetTransform().LocalScale(), (Vec3{2, 1, 2}));
}

TEST(ObjectScaleToggleTest, TheEndActionDecidesWhatAShrunkObjectBecomes) {
	// End actions are flags and can be combined. With both Enable and Disable set, the object ends
	// up active.
	const struct {
		const char* name;
		ToggleEndAction action;
		bool alive, active;
	} cases[] = {
	    {"None", ToggleEndAction::None, true, true},
	    {"Disable", ToggleEndAction::Disable, true, false},
	    {"Destroy", ToggleEndAction::Destroy, false, false},
	    {"EnableAndDisable", ToggleEndAction::Enable | ToggleEndAction::Disable, true, true},
	};
	for (const auto& c : cases) {
		TestRuntime rt;
		SceneObject& o = rt.Create(c.name);
		o.GetTransform().SetLocalScale({2, 2, 2});
		auto& toggle = o.AddComponent<ObjectScaleToggle>();
		toggle.endAction = c.action;
		// The handle can still be asked after the object is destroyed, whereas the reference may
		// be used only while the handle is alive.
		const Handle<SceneObject> h = o.GetHandle();
		toggle.ToggleOff();
		rt.RunSeconds(0.2f);
		EXPECT_TRUE(h.IsAlive()) << c.name; // not before the pop has ended
		rt.RunSeconds(0.1f);
		EXPECT_EQ(h.IsAlive(), c.alive) << c.name;
		if (c.alive) {
			EXPECT_EQ(o.ActiveSelf(), c.active) << c.name;
			EXPECT_EQ(o.GetTransform().LocalScale(), Vec3::Zero()) << c.name;
		}
	}
}

TEST(ObjectScaleToggleTest, ToggleOnShowsAnEnablingObjectAndGrowsItBackToItsMadeSize) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Popup");
	o.GetTransform().SetLocalScale({2, 2, 2});
	auto& toggle = o.AddComponent<ObjectScaleToggle>();
	toggle.endAction = ToggleEndAction::Enable;
	// The component took (2, 2, 2) as its size when it was added, so growing back from zero shows
	// that the remembered size is used.
	o.GetTransform().SetLocalScale(Vec3::Zero());
	o.SetActive(false);
	// Called on an inactive object, so it has to activate it before anything can grow.
	toggle.ToggleOn();
	EXPECT_TRUE(o.ActiveSelf());
	rt.RunSeconds(0.3f);
	EXPECT_EQ(o.GetTransform().LocalScale(), (Vec3{2, 2, 2}));
}

TEST(RotatorTest, TurnsAboutItsOwnAxisBySpeedTimesTheSteps) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Sign");
	o.GetTransform().SetRotation(Quat::Euler(90, 0, 0)); // its own up now points along world z
	auto& spin = o.AddComponent<Rotator>();
	spin.speed = 90.0f;
	rt.RunSeconds(1.0f);
	const Vec3 forward = o.GetTransform().Forward();
	// 90 degrees a second for one second; the margin of 2 covers one 0.02 s step, which is 1.8
	// degrees.
	EXPECT_NEAR(Angle(forward, Quat::Euler(90, 0, 0) * Vec3::Forward()), 90.0f, 2.0f);
	// A turn about the world's up would have swung this axis by 90 degrees; a turn about its own
	// up leaves it still.
	EXPECT_NEAR(Angle(o.GetTransform().Rotation() * Vec3::Up(), Quat::Euler(90, 0, 0) * Vec3::Up()), 0.0f,
	            0.1f);
}

// The label copies the camera's direction rather than pointing at the camera, so its own position
// plays no part. The second turn shows that the direction is not taken only once.
TEST(LookAtCameraTest, FacesTheWayTheMainCameraLooksEveryFrame) {
	TestRuntime rt;
	SceneObject& cam = rt.Create("Main Camera", {0, 10, -10});
	cam.SetTag(std::string(Camera::MainCameraTag));
	cam.AddComponent<Camera>();
	cam.GetTransform().SetRotation(Quat::LookRotation({0, -1, 1}));
	SceneObject& label = rt.Create("Label", {3, 0, 3});
	label.AddComponent<LookAtCamera>();
	rt.RunFrames(1);
	EXPECT_LT(Angle(label.GetTransform().Forward(), cam.GetTransform().Forward()), 0.1f);
	cam.GetTransform().SetRotation(Quat::LookRotation({1, -1, 0}));
	rt.RunFrames(1);
	EXPECT_LT(Angle(label.GetTransform().Forward(), cam.GetTransform().Forward()), 0.1f);
}

TEST(PositionFollowerTest, SitsAtTheMeanOfTheLiveObjectsAndAtTheOriginWithNone) {
	TestRuntime rt;
	SceneObject& a = rt.Create("A", {0, 0, 0});
	SceneObject& b = rt.Create("B", {2, 0, 0});
	SceneObject& c = rt.Create("C", {4, 4, 0});
	SceneObject& label = rt.Create("Label", {9, 9, 9});
	auto& follow = label.AddComponent<PositionFollower>();
	rt.RunFrames(1);
	EXPECT_EQ(label.GetTransform().Position(), Vec3::Zero());
	follow.transforms = {HandleOf(a.GetTransform()), HandleOf(b.GetTransform()), HandleOf(c.GetTransform())};
	// The dead entry is left out of the mean: A and B at x 0 and 2 give 1, while counting C would
	// give 2.
	Destroy(c);
	rt.RunFrames(1);
	EXPECT_EQ(label.GetTransform().Position(), (Vec3{1, 0, 0}));
	Destroy(a);
	Destroy(b);
	rt.RunFrames(1);
	// An empty list sends the label to the origin, but a list whose objects have all died leaves
	// it where it was.
	EXPECT_EQ(label.GetTransform().Position(), (Vec3{1, 0, 0})); // stays when all are gone
}

// The guest starts on layer 0. A name that matches no layer changes nothing, so an unknown enter
// name leaves 0 inside the zone and an unknown exit name leaves 8 outside.
TEST(LayerSwitcherTest, MovesVisitorsToTheNamedLayersAndIgnoresUnknownNames) {
	const struct {
		const char* name;
		const char* enter;
		const char* exit;
		int inside, outside;
	} cases[] = {
	    {"Both", "Behind", "Front", 8, 9},
	    {"UnknownEnter", "Nowhere", "Front", 0, 9},
	    {"UnknownExit", "Behind", "", 8, 8},
	};
	for (const auto& c : cases) {
		TestRuntime rt;
		Physics::SetLayerName(8, "Behind");
		Physics::SetLayerName(9, "Front");
		SceneObject& zone = rt.Create("Zone", {0, 0, 0});
		auto& box = zone.AddComponent<BoxCollider>();
		box.isTrigger = true;
		box.size = {2, 2, 2};
		auto& switcher = zone.AddComponent<LayerSwitcher>();
		switcher.enter = c.enter;
		switcher.exit = c.exit;
		SceneObject& guest = rt.Create("Guest", {5, 0, 0});
		guest.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
		guest.AddComponent<Rigidbody>().isKinematic = true;
		// Lets the guest be seen outside the zone first, so that the jump to the centre counts as
		// an entry.
		rt.RunFrames(2);
		guest.GetTransform().SetPosition({0, 0, 0});
		rt.RunFrames(2);
		EXPECT_EQ(guest.Layer(), c.inside) << c.name;
		guest.GetTransform().SetPosition({5, 0, 0});
		rt.RunFrames(2);
		EXPECT_EQ(guest.Layer(), c.outside) << c.name;
	}
}

} // namespace
