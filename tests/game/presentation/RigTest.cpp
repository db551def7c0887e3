/*
 * Checks the components that pose characters and soft props: a ragdoll that switches between
 * following and falling, an attacher that hands a ragdoll bone to a joint, blend shape and
 * transform controllers, a shoe attacher and an animation event relay. The ragdoll tests share a
 * fixture with a floor and a jointed two-part body, and let the physics run for a few seconds. The
 * others build one or two objects each and sample them during and after a timed move. Several
 * tests run a single frame first, because the component does its setup there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/RagdollBones.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/framework/ExtensionMethods.h"
#include "game/presentation/Rig/AnimationEvents.h"
#include "game/presentation/Rig/BlendShapeController.h"
#include "game/presentation/Rig/RagdollAttacher.h"
#include "game/presentation/Rig/RagdollController.h"
#include "game/presentation/Rig/ShoeAttacher.h"
#include "game/presentation/Rig/TransformController.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

// A character of two parts under a ragdoll root: a torso hinged at its feet to an anchor outside
// the ragdoll, and a head hung from the torso.
class RagdollScene : public ::testing::Test {
protected:
	void SetUp() override {
		// The box is 1 high and centred at -0.5, so its top surface lies at y = 0.
		rt.Create("Floor", {0, -0.5f, 0}).AddComponent<BoxCollider>().size = {20, 1, 20};
		root = &rt.Create("Character");
		SceneObject& anchor = CreateObject("Anchor", &root->GetTransform());
		anchorBody = &anchor.AddComponent<Rigidbody>();
		// Kinematic, so the falling body swings about a fixed point instead of dragging its anchor
		// along.
		anchorBody->isKinematic = true;
		SceneObject& rig = CreateObject("Rig", &root->GetTransform());
		// The joint anchors are offsets from each part: the torso at y = 1 hinges at y = 0, and
		// the head at y = 2.3 hangs from y = 2.
		torso = &Part(rig, "Torso", {0, 1, 0}, anchorBody, {0, -1, 0});
		head = &Part(torso->GetObject(), "Head", {0, 2.3f, 0}, torso, {0, -0.3f, 0});
		// Added after the parts, because a test expects the list of bodies to be filled before any
		// frame has run.
		ragdoll = &rig.AddComponent<RagdollController>();
		ragdoll->target = HandleOf(root->GetTransform());
		ragdoll->joint = HandleOf(anchor.GetTransform());
	}
	Rigidbody& Part(SceneObject& parent, const char* name, Vec3 at, Rigidbody* to, Vec3 anchor) {
		SceneObject& o = CreateObject(name, &parent.GetTransform());
		// This is a world position, so the head's 2.3 does not add to the height of the torso it
		// is parented to.
		o.GetTransform().SetPosition(at);
		auto& shape = o.AddComponent<CapsuleCollider>();
		shape.radius = 0.3f;
		shape.height = 0.6f;
		auto& body = o.AddComponent<Rigidbody>();
		// Damps the swing, which helps the body come to rest within the time a test runs.
		body.angularDrag = 3;
		auto& joint = o.AddComponent<Joint>();
		joint.anchor = anchor;
		joint.connectedBody = HandleOf(*to);
		return body;
	}
	bool AllKinematic() const { return torso->isKinematic && head->isKinematic; }
	bool CollidersOn() const {
		return torso->GetComponent<Collider>()->Enabled() && head->GetComponent<Collider>()->Enabled();
	}

	TestRuntime rt;
	SceneObject* root = nullptr;
	Rigidbody* anchorBody = nullptr;
	Rigidbody* torso = nullptr;
	Rigidbody* head = nullptr;
	RagdollController* ragdoll = nullptr;
};

TEST_F(RagdollScene, IsKinematicWithCollidersOffUntilEnabledAndFollowsTheCharacterMeanwhile) {
	EXPECT_EQ(ragdoll->rigidbodies.size(), 2u); // the anchor outside the rig is not a part
	EXPECT_TRUE(AllKinematic());
	EXPECT_FALSE(CollidersOn());
	EXPECT_FALSE(ragdoll->Enabled());
	EXPECT_TRUE(anchorBody->isKinematic);
	// Being kinematic, the parts simply move with their parent: x becomes 2, and y is still 1
	// after a second in which a live body would have fallen.
	root->GetTransform().SetPosition({2, 0, 0});
	rt.RunSeconds(1.0f);
	EXPECT_EQ(torso->Position(), (Vec3{2, 1, 0}));
}

TEST_F(RagdollScene, OnTheBodyFallsLimpAndOffItStaysKinematicWhereItLayUntilThePoseIsRestored) {
	ragdoll->SetRagdollState(true);
	EXPECT_TRUE(ragdoll->IsRagdoll());
	EXPECT_FALSE(torso->isKinematic);
	EXPECT_TRUE(CollidersOn());
	// The body stands upright right above its hinge, so it gets a sideways push to tip it over.
	torso->AddForce({0, 0, -1.5f}, ForceMode::VelocityChange);
	rt.RunSeconds(3.0f);
	// The torso's own up axis in world space; more than 60 degrees from vertical means it has
	// toppled, not just leaned.
	const Vec3 up = torso->GetTransform().Rotation() * Vec3::Up();
	EXPECT_GT(Angle(up, Vec3::Up()), 60.0f);
	EXPECT_LT(torso->Position().y, 0.8f);
	EXPECT_GT(head->Position().y, 0.1f); // resting on the floor too
	// The torso's foot point must still be at the origin, which shows that the hinge held during
	// the fall.
	EXPECT_LT(Distance(torso->GetTransform().TransformPoint({0, -1, 0}), Vec3::Zero()), 0.1f);

	// Switching off freezes the parts where they are and clears their velocity. It does not stand
	// the character up again; that takes the separate RestorePose() call below.
	ragdoll->SetRagdollState(false);
	EXPECT_TRUE(AllKinematic());
	EXPECT_FALSE(CollidersOn());
	EXPECT_EQ(torso->velocity, Vec3::Zero());
	const Vec3 lying = torso->Position();
	rt.RunSeconds(1.0f);
	EXPECT_EQ(torso->Position(), lying);
	// Puts back the pose the parts were built in, with the torso at y = 1 and the head at 2.3.
	ragdoll->RestorePose();
	EXPECT_EQ(torso->Position(), (Vec3{0, 1, 0}));
	EXPECT_NEAR(head->Position().y, 2.3f, 1e-4f);
}

TEST_F(RagdollScene, TheAnchorCatchesUpWithTheTargetAndThenFollowsIt) {
	root->GetTransform().SetPosition({0, 0, 0});
	ragdoll->joint->SetPosition({-2, 0, 0}); // left behind
	ragdoll->EnableRagdoll();
	rt.RunFrames(1);
	EXPECT_EQ(ragdoll->joint->Position(), Vec3::Zero()); // the frame's late step places it
	// Once caught up, the anchor must track later moves of the target within a single frame too.
	root->GetTransform().SetPosition({1, 0, 0});
	rt.RunFrames(1);
	EXPECT_EQ(ragdoll->joint->Position(), (Vec3{1, 0, 0}));
}

TEST(RagdollAttacherTest, HandsTheMatchingBodyBoneToTheJointAndIgnoresUnknownBones) {
	TestRuntime rt;
	SceneObject& hand = rt.Create("Hand", {0, 1, 0});
	SceneObject& dummy = rt.Create("HandBody", {0, 1, 0});
	auto& dummyBody = dummy.AddComponent<Rigidbody>();
	dummyBody.isKinematic = true;
	auto& bones = rt.Create("Ragdoll").AddComponent<RagdollBones>();
	// The pair maps a bone of the animated body to its ragdoll counterpart. The attacher finds its
	// entry by its own transform, so only the one on the hand has a match.
	bones.bones.push_back({HandleOf(hand.GetTransform()), HandleOf(dummy.GetTransform())});
	SceneObject& collar = rt.Create("Collar", {3, 2, 0});
	auto& joint = collar.AddComponent<Joint>();

	// Its transform is in no pair, so the call must leave both the joint and the ragdoll bone
	// alone, even after the time a real attachment takes.
	auto& stranger = rt.Create("Foot").AddComponent<RagdollAttacher>();
	stranger.ragdoll = HandleOf(bones);
	stranger.AttachTo(joint);
	rt.RunSeconds(0.6f);
	EXPECT_TRUE(joint.connectedBody.IsNull());
	EXPECT_EQ(dummy.GetTransform().Position(), (Vec3{0, 1, 0}));

	auto& attacher = hand.AddComponent<RagdollAttacher>();
	attacher.ragdoll = HandleOf(bones);
	attacher.AttachTo(joint);
	// The ragdoll bone first travels to the joint and is connected on arrival, between 0.3 s and
	// 0.6 s after the call. Connecting earlier would tie the joint to a body that is still some
	// way off.
	rt.RunSeconds(0.3f);
	EXPECT_TRUE(joint.connectedBody.IsNull()); // only once it has arrived
	rt.RunSeconds(0.3f);
	EXPECT_EQ(joint.connectedBody.Get(), &dummyBody);
	EXPECT_LT(Distance(dummy.GetTransform().Position(), {3, 2, 0}), 1e-4f);

	// With no ragdoll set, the call is only expected to leave a log message.
	auto& lost = rt.Create("Lost").AddComponent<RagdollAttacher>();
	lost.AttachTo(joint);
	ExpectLog(LogLevel::Info, "RagdollAttacher on Lost has no ragdoll");
}

// A sheet whose one shape lifts its only vertex to y = 1 at full weight.
SkinnedMeshRenderer& Sheet(TestRuntime& rt) {
	auto mesh = std::make_shared<Mesh>();
	// All vertices lie at y = 0, so the height of the first one equals the shape's weight divided
	// by 100.
	mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
	mesh->SetTriangles({0, 1, 2});
	mesh->AddBlendShapeFrame("Rumpled", {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}});
	auto& renderer = rt.Create("Sheet").AddComponent<SkinnedMeshRenderer>();
	renderer.SetSharedMesh(mesh);
	return renderer;
}

TEST(BlendShapeControllerTest, SettleAndUnSettleBlendTheFirstShapeOverTheDuration) {
	// UnSettle heads for weight 100 and Settle for 0; reverseOrder swaps the two ends. Each case
	// starts at the opposite end, so the full range is crossed.
	const struct {
		const char* name;
		bool reverse;
		bool settle;
		float start, end;
	} cases[] = {
	    {"UnSettle", false, false, 0, 100},
	    {"Settle", false, true, 100, 0},
	    {"ReversedUnSettle", true, false, 100, 0},
	    {"ReversedSettle", true, true, 0, 100},
	};
	for (const auto& c : cases) {
		TestRuntime rt;
		SkinnedMeshRenderer& sheet = Sheet(rt);
		sheet.SetBlendShapeWeight(0, c.start);
		auto& controller = sheet.GetObject().AddComponent<BlendShapeController>();
		controller.reverseOrder = c.reverse;
		controller.duration = 0.5f;
		rt.RunFrames(1);
		if (c.settle)
			controller.Settle();
		else
			controller.UnSettle();
		rt.RunSeconds(0.25f);
		// Halfway through the 0.5 s the weight must be at least 10 away from both ends, which
		// rules out a jump at either the start or the finish.
		const float mid = sheet.GetBlendShapeWeight(0);
		EXPECT_GT(mid, std::min(c.start, c.end) + 10) << c.name;
		EXPECT_LT(mid, std::max(c.start, c.end) - 10) << c.name;
		rt.RunSeconds(0.3f);
		EXPECT_EQ(sheet.GetBlendShapeWeight(0), c.end) << c.name;
		// The weight has to reach the blended mesh as well: 100 puts the vertex at y = 1, 0 leaves
		// it at y = 0.
		EXPECT_EQ(sheet.BlendedMesh()->Vertices()[0].y, c.end / 100) << c.name;
	}
}

TEST(BlendShapeControllerTest, ALaterCallTakesOverAndACallBeforeTheFirstFrameStillBlends) {
	TestRuntime rt;
	SkinnedMeshRenderer& sheet = Sheet(rt);
	auto& controller = sheet.GetObject().AddComponent<BlendShapeController>();
	controller.UnSettle(); // bound calls can come in while the scene is still loading
	rt.RunSeconds(0.05f);
	// The second call comes while the first blend may still be running. If both went on, the first
	// could pull the weight back up and it would not end at 0.
	controller.Settle();
	rt.RunSeconds(0.2f);
	EXPECT_EQ(sheet.GetBlendShapeWeight(0), 0.0f);
}

TEST(ExtensionBlendShapeTest, ChasesTheValueFromTheWeightReadEachUpdateAndEndsOnIt) {
	TestRuntime rt;
	SkinnedMeshRenderer& sheet = Sheet(rt);
	ExtensionMethods::BlendShape(sheet, 0, 80, 0.4f);
	rt.RunSeconds(0.2f);
	// A straight blend would be at exactly 40 after half of the 0.4 s. Each step here starts from
	// the weight just read, so it covers more ground early on.
	EXPECT_GT(sheet.GetBlendShapeWeight(0), 40.0f); // the chase runs ahead of a straight blend
	EXPECT_LT(sheet.GetBlendShapeWeight(0), 80.0f);
	rt.RunSeconds(0.25f);
	EXPECT_FLOAT_EQ(sheet.GetBlendShapeWeight(0), 80.0f);

	ExtensionMethods::BlendShape(sheet, 0, 0, 0.4f);
	// Destroyed with the blend just started; the 0.5 s wait outlasts it, so its remaining updates
	// run without a renderer.
	Destroy(sheet.GetObject());
	rt.RunSeconds(0.5f); // ends without touching the gone renderer
}

TEST(TransformControllerTest, MovesBetweenTheFirstFramePoseAndTheUnsettledOne) {
	// An unsettled position of zero counts as not set: the pillow then only turns and stays at its
	// starting {2, 0, 0}.
	const struct {
		const char* name;
		Vec3 unsettledPosition;
		Vec3 expectedUnsettled;
	} cases[] = {
	    {"Authored", {0, 1, 0}, {0, 1, 0}},
	    {"OnlyTurns", {0, 0, 0}, {2, 0, 0}},
	};
	for (const auto& c : cases) {
		TestRuntime rt;
		SceneObject& pillow = rt.Create("Pillow", {2, 0, 0});
		auto& controller = pillow.AddComponent<TransformController>();
		controller.unSettledLocalPosition = c.unsettledPosition;
		controller.unSettledLocalEulerAngle = {0, 90, 0};
		// The settled pose is taken from the first frame, so that frame has to pass before
		// UnSettle() moves the pillow away.
		rt.RunFrames(1);
		controller.UnSettle();
		rt.RunSeconds(0.2f);
		EXPECT_LT(Distance(pillow.GetTransform().LocalPosition(), c.expectedUnsettled), 1e-4f) << c.name;
		EXPECT_NEAR(pillow.GetTransform().LocalEulerAngles().y, 90.0f, 0.1f) << c.name;
		controller.Settle();
		rt.RunSeconds(0.2f);
		EXPECT_LT(Distance(pillow.GetTransform().LocalPosition(), {2, 0, 0}), 1e-4f) << c.name;
		EXPECT_LT(Angle(pillow.GetTransform().LocalRotation(), Quat::Identity()), 0.1f) << c.name;
	}
}

TEST(ShoeAttacherTest, MovesUnderTheBoneAndTakesItsPlaceATenthOfASecondLater) {
	TestRuntime rt;
	SceneObject& foot = rt.Create("Foot", {1, 0, 0});
	SceneObject& shoe = rt.Create("Shoe", {5, 5, 5});
	auto& attacher = shoe.AddComponent<ShoeAttacher>();
	attacher.parent = HandleOf(foot.GetTransform());
	attacher.offset = {0, 0.1f, 0.05f};
	attacher.rotation = {0, 180, 0};
	// The first frame only changes the parent; the shoe stays at {5, 5, 5} in the world until the
	// delay is over.
	rt.RunFrames(1);
	EXPECT_EQ(shoe.GetTransform().Parent(), &foot.GetTransform());
	EXPECT_LT(Distance(shoe.GetTransform().Position(), {5, 5, 5}), 1e-4f); // world pose kept at first
	rt.RunSeconds(0.12f);
	// The offset and rotation are local to the bone. The angle is compared by absolute value
	// because a half turn can read as 180 or -180.
	EXPECT_LT(Distance(shoe.GetTransform().LocalPosition(), {0, 0.1f, 0.05f}), 1e-5f);
	EXPECT_NEAR(std::abs(shoe.GetTransform().LocalEulerAngles().y), 180.0f, 0.1f);
}

TEST(AnimationEventsTest, TheRevivedEventReachesItsBindingByName) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Guest");
	auto& events = o.AddComponent<AnimationEvents>();
	int revived = 0;
	events.onRevived.AddListener([&] { ++revived; });
	// Raised once by message name and once by direct call, so a count of 2 shows that both routes
	// reach the listener.
	o.SendMessage(AnimationEvents::OnRevivedMessage);
	events.OnRevived();
	EXPECT_EQ(revived, 2);
}

} // namespace
