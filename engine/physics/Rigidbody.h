#pragma once
// Just enough body motion for the game: falling and thrown notes, impulses, and bodies that code
// or agents move. After each step's FixedUpdates a dynamic body integrates (semi-implicit Euler:
// gravity, forces, drag) and is pushed out of solid colliders, losing the velocity into them. A
// dynamic body moved by its transform (the player) is pushed out the same way, which is how walls
// stop it. Kinematic bodies move only by code. No friction, no stacking guarantee. Colliders on
// this object and on children without their own body belong to it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

enum class ForceMode {
	Force = 0,          // newtons, over the step
	Acceleration = 5,   // m/s², over the step, ignoring mass
	Impulse = 1,        // newton-seconds, at once
	VelocityChange = 2, // m/s, at once, ignoring mass
};

enum class RigidbodyConstraints : uint32_t {
	None = 0,
	FreezePositionX = 2,
	FreezePositionY = 4,
	FreezePositionZ = 8,
	FreezeRotationX = 16,
	FreezeRotationY = 32,
	FreezeRotationZ = 64,
	FreezePosition = 14,
	FreezeRotation = 112,
	FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
	return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
	return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

class Rigidbody : public Component {
public:
	Vec3 velocity;        // m/s, world
	Vec3 angularVelocity; // radians/s, world axis times rate
	float mass = 1.0f;    // kg, > 0
	float drag = 0.0f;    // 1/s: the share of velocity lost per second
	float angularDrag = 0.05f;
	bool isKinematic = false;
	bool useGravity = true;
	RigidbodyConstraints constraints = RigidbodyConstraints::None; // world axes

	// Forces and torques (torque as angular acceleration times mass: there is no inertia tensor).
	// Force and Acceleration act over the next step; Impulse and VelocityChange change the velocity
	// at once. Ignored on kinematic bodies.
	void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
	void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

	// Moves the body's transform at once (kinematic bodies are moved this way or by the transform).
	void MovePosition(Vec3 position);
	void MoveRotation(Quat rotation);
	Vec3 Position() const;

	// The constraints as per-axis keep factors: 0 on frozen world axes, 1 elsewhere.
	Vec3 PositionMask() const;
	Vec3 RotationMask() const;

protected:
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	friend class PhysicsSystem;
	Vec3 pendingAcceleration;        // m/s², applied and cleared by the next step
	Vec3 pendingAngularAcceleration; // radians/s²
	bool registered = false;
	int stepIndex = -1; // this step's index in the system's body list
};

} // namespace Engine
