/*
 * Simulates jointed bodies for a few seconds and compares where they end up with geometry worked
 * out from the joint's anchors. All tests but the hanging bob share one scene, a capsule hinged to
 * a kinematic anchor. Each run creates its TestRuntime first, because the scene keeps plain
 * pointers to components living in it. The test then pushes or alters the bodies and steps the
 * runtime.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

// A 2 m capsule standing on a floor, hinged at the centre of its lower cap to a kinematic anchor,
// like a limp body: turning about that point never digs the cap into the floor.
struct HingedCapsule {
	explicit HingedCapsule(TestRuntime& rt) {
		rt.Create("Floor", {0, -0.5f, 0}).AddComponent<BoxCollider>().size = {20, 1, 20};
		SceneObject& a = rt.Create("Anchor", {0, 0, 0});
		anchor = &a.AddComponent<Rigidbody>();
		anchor->isKinematic = true;
		SceneObject& b = rt.Create("Torso", {0, 1, 0});
		b.AddComponent<CapsuleCollider>();
		torso = &b.AddComponent<Rigidbody>();
		torso->angularDrag = 3.0f;
		joint = &b.AddComponent<Joint>();
		// Both anchors start at one world point: the torso's centre at y 1 less 0.5, and the
		// anchor body's origin plus 0.5, each give (0, 0.5, 0). Changing only one would start the
		// joint stretched.
		joint->anchor = {0, -0.5f, 0};
		joint->connectedAnchor = {0, 0.5f, 0};
		joint->connectedBody = HandleOf(*anchor);
	}
	// The offset repeats joint->anchor and must change with it.
	Vec3 Hip() const { return torso->GetTransform().TransformPoint({0, -0.5f, 0}); }
	Vec3 Up() const { return torso->GetTransform().Rotation() * Vec3::Up(); }

	Rigidbody* anchor = nullptr;
	Rigidbody* torso = nullptr;
	Joint* joint = nullptr;
};

TEST(JointTest, APushedBodyHingedAtItsHipTopplesAndLiesOnTheFloorWithItsHipHeld) {
	TestRuntime rt;
	HingedCapsule body(rt);
	body.torso->AddForce({0, 0, -1.5f}, ForceMode::VelocityChange);
	rt.RunSeconds(0.3f);
	EXPECT_GT(Angle(body.Up(), Vec3::Up()), 5.0f); // on its way down
	rt.RunSeconds(3.0f);
	EXPECT_GT(Angle(body.Up(), Vec3::Up()), 70.0f);          // lying
	EXPECT_LT(body.Up().z, 0.0f);                            // backwards, the way it was pushed
	EXPECT_LT(Distance(body.Hip(), Vec3{0, 0.5f, 0}), 0.1f); // the hinge held
	EXPECT_GT(body.torso->Position().y, 0.3f);               // on the floor, not through it
	EXPECT_LT(body.torso->velocity.Magnitude(), 0.3f);       // at rest
}

TEST(JointTest, AnUnpushedBodyBalancedOnItsHingeStaysUpright) {
	TestRuntime rt;
	HingedCapsule body(rt);
	rt.RunSeconds(1.0f);
	// The centre of mass is straight above the hinge, so gravity has no lever arm to tip the body.
	EXPECT_LT(Angle(body.Up(), Vec3::Up()), 0.01f);
	EXPECT_LT(Distance(body.Hip(), Vec3{0, 0.5f, 0}), 1e-3f);
}

TEST(JointTest, ABodyHungFromAWorldPointSwingsOnAFixedLengthAndSettlesBelowIt) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Bob", {1, 2, 0}); // level with the hook, 1 m off
	auto& body = o.AddComponent<Rigidbody>();
	body.angularDrag = 2.0f;
	body.drag = 0.5f;
	auto& joint = o.AddComponent<Joint>();
	// From (1, 2, 0) this reaches the hook at (0, 2, 0); with no connectedBody set,
	// connectedAnchor is a world point.
	joint.anchor = {-1, 0, 0};
	joint.connectedAnchor = {0, 2, 0};
	for (int i = 0; i < 150; ++i) {
		rt.RunFrames(1);
		ASSERT_LT(Distance(o.GetTransform().TransformPoint(joint.anchor), joint.connectedAnchor), 0.05f) << i;
	}
	rt.RunSeconds(8.0f);
	EXPECT_NEAR(o.GetTransform().Position().x, 0.0f, 0.1f);
	EXPECT_NEAR(o.GetTransform().Position().y, 1.0f, 0.1f);
}

TEST(JointTest, AKinematicBodyIsNotMovedByItsJointAndAGoneConnectedBodyHoldsNothing) {
	TestRuntime rt;
	HingedCapsule body(rt);
	body.torso->isKinematic = true;
	body.anchor->GetTransform().SetPosition({3, 0, 0});
	rt.RunSeconds(0.2f);
	EXPECT_EQ(body.torso->Position(), (Vec3{0, 1, 0}));

	body.torso->isKinematic = false;
	body.torso->useGravity = false;
	// Destroyed before the next step, since the connected point now lies at (3, 0.5, 0) and a live
	// hinge would pull the freed torso there. With gravity off, a fall cannot hide such a pull.
	Destroy(body.anchor->GetObject());
	rt.RunSeconds(0.2f);
	EXPECT_EQ(body.torso->Position(), (Vec3{0, 1, 0}));
}

TEST(JointTest, TheSameRunEndsInTheSamePose) {
	auto run = [] {
		TestRuntime rt;
		HingedCapsule body(rt);
		body.torso->AddForce({0.7f, 0, -1.2f}, ForceMode::VelocityChange);
		rt.RunSeconds(2.0f);
		const Vec3 p = body.torso->Position();
		const Quat q = body.torso->GetTransform().Rotation();
		return ToString(p) + " " + std::to_string(q.x) + " " + std::to_string(q.y) + " " +
		       std::to_string(q.z);
	};
	EXPECT_EQ(run(), run());
}

} // namespace
