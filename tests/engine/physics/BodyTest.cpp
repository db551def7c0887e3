/*
 * Plays short scenes in a test runtime and checks where bodies end up. Each test builds its
 * objects first, then runs simulated seconds and reads transforms, velocities or collision counts.
 * Later checks in a test continue from the state the earlier run left, so the order of runs and
 * expectations matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

class CollisionCount : public Component {
public:
	int enters = 0, exits = 0;
	Vec3 lastNormal;

protected:
	void OnCollisionEnter(const Collision& c) override {
		++enters;
		lastNormal = c.normal;
	}
	void OnCollisionExit(const Collision&) override { ++exits; }
};

// Walks +x by the transform each fixed step, as the joystick moves the player.
class Walker : public Component {
public:
	float speed = 5.0f; // m/s

protected:
	// Writes the position directly and leaves the body's velocity alone, so a wall can stop the
	// walker only if physics corrects the transform afterwards.
	void FixedUpdate(float step) override { GetTransform().Translate({speed * step, 0, 0}, Space::World); }
};

// Adds no Rigidbody; the returned collider lets a test make it a trigger or disable it later.
BoxCollider& StaticBox(TestRuntime& rt, const char* name, Vec3 at, Vec3 size) {
	auto& box = rt.Create(name, at).AddComponent<BoxCollider>();
	box.size = size;
	return box;
}

TEST(BodyTest, ThrownNoteLandsOnTheFloorAndRests) {
	TestRuntime rt;
	StaticBox(rt, "Floor", {0, -0.5f, 0}, {20, 1, 20});
	auto& note = rt.Create("Note", {0, 1, 0});
	note.AddComponent<BoxCollider>().size = {0.2f, 0.02f, 0.1f};
	auto& count = note.AddComponent<CollisionCount>();
	auto& body = note.AddComponent<Rigidbody>();
	body.drag = 1.0f;
	body.AddForce({1, 3, 0}, ForceMode::Impulse);
	rt.RunSeconds(0.3f);
	EXPECT_GT(note.GetTransform().Position().y, 1.0f); // still rising
	rt.RunSeconds(3.0f);
	// The floor's top is at -0.5 + 0.5 = 0 and the note is 0.02 thick, so its centre rests near
	// 0.01.
	EXPECT_NEAR(note.GetTransform().Position().y, 0.01f, 0.01f);
	EXPECT_NEAR(body.velocity.y, 0.0f, 0.25f);
	EXPECT_GT(note.GetTransform().Position().x, 0.5f);
	// A resting contact must count as one lasting collision, not as repeated enters and exits.
	EXPECT_EQ(count.enters, 1);
	EXPECT_EQ(count.exits, 0);
	EXPECT_NEAR(count.lastNormal.y, 1.0f, 1e-3f);
}

TEST(BodyTest, TransformMovedPlayerStopsAtASolidBarrierUntilItsColliderIsDisabled) {
	TestRuntime rt;
	auto& barrier = StaticBox(rt, "Barrier", {5, 1, 0}, {1, 3, 6});
	auto& gate = StaticBox(rt, "GateZone", {5, 1, 0}, {2, 3, 6}); // a trigger never blocks
	gate.isTrigger = true;
	auto& player = rt.Create("Player", {0, 1, 0});
	player.AddComponent<CapsuleCollider>();
	player.AddComponent<Walker>();
	auto& body = player.AddComponent<Rigidbody>();
	body.useGravity = false;
	body.constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY;
	rt.RunSeconds(2.0f); // would have walked 10 m
	// The barrier's near face is at 5 - 0.5 = 4.5, which leaves 0.5 for the capsule's radius. A
	// blocking gate, whose face is at 4, would stop the player sooner.
	EXPECT_NEAR(player.GetTransform().Position().x, 4.0f, 0.02f);
	EXPECT_FLOAT_EQ(player.GetTransform().Position().y, 1.0f);
	barrier.SetEnabled(false);
	rt.RunSeconds(1.0f);
	// One more second at 5 m/s leads from 4 to about 9.
	EXPECT_GT(player.GetTransform().Position().x, 8.0f);
}

TEST(BodyTest, KinematicBodiesMoveOnlyByCodeAndConstraintsHoldAxes) {
	TestRuntime rt;
	auto& cart = rt.Create("Cart", {0, 5, 0});
	auto& kinematic = cart.AddComponent<Rigidbody>();
	kinematic.isKinematic = true;
	kinematic.AddForce({0, 100, 0}, ForceMode::Impulse);
	auto& bead = rt.Create("Bead", {0, 5, 0});
	auto& held = bead.AddComponent<Rigidbody>();
	// Gravity stays on here, so the frozen Y axis has to cancel it.
	held.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
	held.AddForce({2, 0, 0}, ForceMode::VelocityChange);
	held.AddTorque({0, 5, 0}, ForceMode::VelocityChange);
	rt.RunSeconds(1.0f);
	EXPECT_EQ(cart.GetTransform().Position(), Vec3(0, 5, 0));
	EXPECT_FLOAT_EQ(bead.GetTransform().Position().y, 5.0f);
	EXPECT_NEAR(bead.GetTransform().Position().x, 2.0f, 1e-3f);
	EXPECT_EQ(bead.GetTransform().Rotation(), Quat::Identity());
}

} // namespace
