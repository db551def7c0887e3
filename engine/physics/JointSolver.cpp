// Joints as position corrections after integration. Each pass moves the two anchors together,
// sharing the correction by inverse mass and turning each side as a ball of JointTurnRadius
// would; what the passes moved and turned becomes velocity, so a falling part keeps swinging and
// a held one stops. Passes run in joint creation order, so a run replays exactly.

#include <algorithm>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

constexpr float MinGap = 1e-6f; // metres: closer anchors are left alone

struct Side {
	Rigidbody* body = nullptr;
	float inverseMass = 0;
	float inverseTurn = 0; // inverse of mass × radius², 0 when the side cannot turn
};

Side SideOf(Rigidbody* body) {
	if (!body || body->isKinematic) return {body, 0, 0};
	const float w = 1.0f / std::max(body->mass, 1e-6f);
	const float r = PhysicsSystem::JointTurnRadius;
	const bool turns = body->RotationMask() != Vec3::Zero();
	return {body, w, turns ? w / (r * r) : 0.0f};
}

struct Motion {
	Vec3 moved;  // metres
	Vec3 turned; // radians about a world axis
};

void Shift(const Side& side, Vec3 lever, Vec3 impulse, Motion& motion) {
	if (!side.body || side.inverseMass == 0) return;
	Transform& t = side.body->GetTransform();
	const Vec3 move = Scale(impulse * side.inverseMass, side.body->PositionMask());
	t.SetPosition(t.Position() + move);
	motion.moved += move;
	const Vec3 turn = Scale(Cross(lever, impulse) * side.inverseTurn, side.body->RotationMask());
	const float angle = turn.Magnitude();
	if (angle <= 0) return;
	t.SetRotation(Quat::AngleAxis(angle * Rad2Deg, turn / angle) * t.Rotation());
	motion.turned += turn;
}

} // namespace

void PhysicsSystem::AddJoint(Joint& joint) {
	if (joint.registered || !joint.IsAlive()) return;
	joint.registered = true;
	joints.insert(
	    std::lower_bound(joints.begin(), joints.end(), &joint,
	                     [](const Joint* a, const Joint* b) { return a->CreationId() < b->CreationId(); }),
	    &joint);
}

void PhysicsSystem::RemoveJoint(Joint& joint) {
	if (!joint.registered) return;
	joint.registered = false;
	std::erase(joints, &joint);
}

void PhysicsSystem::SolveJoints(float step) {
	if (joints.empty() || step <= 0) return;
	std::unordered_map<Rigidbody*, Motion> motions;
	// Each joint's own body, found once: the passes only move and turn transforms.
	jointBodies.clear();
	for (Joint* joint : joints)
		jointBodies.push_back(joint->Body());
	for (int pass = 0; pass < JointIterations; ++pass) {
		for (size_t k = 0; k < joints.size(); ++k) {
			Joint* joint = joints[k];
			Rigidbody* own = jointBodies[k];
			if (!own) continue;
			Rigidbody* other = joint->connectedBody.Get();
			if (!joint->connectedBody.IsNull() && !other) continue; // the connected body is gone
			const Side a = SideOf(own), b = SideOf(other);
			if (a.inverseMass + b.inverseMass <= 0) continue;
			const Vec3 pa = own->GetTransform().TransformPoint(joint->anchor);
			const Vec3 pb =
			    other ? other->GetTransform().TransformPoint(joint->connectedAnchor) : joint->connectedAnchor;
			const Vec3 gap = pb - pa;
			const float length = gap.Magnitude();
			if (length < MinGap) continue;
			const Vec3 n = gap / length;
			const Vec3 ra = pa - own->Position();
			const Vec3 rb = other ? pb - other->Position() : Vec3::Zero();
			const float wa = a.inverseMass + a.inverseTurn * Cross(ra, n).SqrMagnitude();
			const float wb = b.inverseMass + b.inverseTurn * Cross(rb, n).SqrMagnitude();
			const Vec3 impulse = n * (length / (wa + wb));
			Shift(a, ra, impulse, motions[own]);
			if (other) Shift(b, rb, -impulse, motions[other]);
		}
	}
	for (auto& [body, motion] : motions) {
		body->velocity += motion.moved / step;
		body->angularVelocity += motion.turned / step;
	}
}

bool PhysicsSystem::Joined(int bodyA, int bodyB) const {
	if (bodyA < 0 || bodyB < 0) return false;
	const Rigidbody* a = bodies[static_cast<size_t>(bodyA)];
	const Rigidbody* b = bodies[static_cast<size_t>(bodyB)];
	const Transform& ta = a->GetTransform();
	const Transform& tb = b->GetTransform();
	if (ta.IsChildOf(tb) || tb.IsChildOf(ta)) return true;
	for (const Joint* joint : joints) {
		const Rigidbody* own = joint->Body();
		const Rigidbody* other = joint->connectedBody.Get();
		if ((own == a && other == b) || (own == b && other == a)) return true;
	}
	return false;
}

} // namespace Engine
