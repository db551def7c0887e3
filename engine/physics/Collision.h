#pragma once
// What a collision hook receives: the other collider of a contact between a dynamic body and a
// solid collider, and which way the receiver was pushed.

#include "engine/core/Math.h"

namespace Engine {

class Collider;
class Rigidbody;

struct Collision {
	Collider* collider = nullptr;   // the other side; valid during the call only
	Rigidbody* rigidbody = nullptr; // the other side's body, null when static
	Vec3 normal;                    // unit, from the other collider towards the receiver
	Vec3 relativeVelocity;          // m/s, the receiver's body velocity minus the other's
};

} // namespace Engine
