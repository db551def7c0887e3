/*
 * Handles a body's own side of its motion: it collects forces, moves the transform, and joins or
 * leaves the physics registry. Lasting forces gather in the pending accelerations until the next
 * step, while impulses go straight into the velocities. Enabling adds the body to PhysicsSystem;
 * disabling or destroying takes it out.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

namespace {

constexpr float MinMass = 1e-6f;

// Turns a force of any mode into what it does: an acceleration over the step, or a velocity change.
void Apply(Vec3 amount, ForceMode mode, float mass, Vec3& pendingAcceleration, Vec3& velocity) {
	// The floor keeps a zero mass from dividing by zero and a negative one from reversing the
	// push. A Force of 10 on mass 2 adds 5 m/s² to the pending sum.
	const float inverseMass = 1.0f / std::max(mass, MinMass);
	switch (mode) {
	case ForceMode::Force:
		pendingAcceleration += amount * inverseMass;
		break;
	case ForceMode::Acceleration:
		pendingAcceleration += amount;
		break;
	case ForceMode::Impulse:
		velocity += amount * inverseMass;
		break;
	case ForceMode::VelocityChange:
		velocity += amount;
		break;
	}
}

} // namespace

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
	if (!isKinematic) Apply(force, mode, mass, pendingAcceleration, velocity);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
	if (!isKinematic) Apply(torque, mode, mass, pendingAngularAcceleration, angularVelocity);
}

void Rigidbody::MovePosition(Vec3 position) {
	GetTransform().SetPosition(position);
}

void Rigidbody::MoveRotation(Quat rotation) {
	GetTransform().SetRotation(rotation);
}

Vec3 Rigidbody::Position() const {
	return GetTransform().Position();
}

Vec3 Rigidbody::PositionMask() const {
	// With only FreezePositionY set this gives {1, 0, 1}; FreezePosition holds all three bits and
	// gives zeros.
	return {HasFlag(constraints, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
	        HasFlag(constraints, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
	        HasFlag(constraints, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

Vec3 Rigidbody::RotationMask() const {
	return {HasFlag(constraints, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
	        HasFlag(constraints, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
	        HasFlag(constraints, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

void Rigidbody::OnEnable() {
	Runtime::Current().Get<PhysicsSystem>().AddBody(*this);
}

void Rigidbody::OnDisable() {
	// Find's result is tested because the system may be absent, and then there is no registry to
	// leave.
	if (auto* system = Runtime::Current().Find<PhysicsSystem>()) system->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
	OnDisable();
}

} // namespace Engine
