#pragma once
// A ball joint: a point fixed on this object's body (`anchor`, in its local space) is held on a
// point of the connected body (`connectedAnchor`, in that body's local space), or on a fixed world
// point (`connectedAnchor` read as world) when no body is connected. Both bodies keep turning
// freely about the shared point, which is what a ragdoll's parts need: a limp torso hinged at the
// feet topples under gravity and comes to rest on the ground.
//
// Solved by PhysicsSystem after the bodies integrate, by moving and turning the dynamic sides
// (kinematic sides and the world do not give). A joint on an object without a Rigidbody, or whose
// connected body is gone, does nothing. Bodies joined together never push each other apart.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

class Rigidbody;

class Joint : public Component {
public:
	Handle<Rigidbody> connectedBody; // inspector; empty joins to the world point `connectedAnchor`
	Vec3 anchor;                     // this object's local space, scale included
	Vec3 connectedAnchor;            // the connected body's local space, or world without one

	Rigidbody* Body() const; // the body on this object, or null

protected:
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	friend class PhysicsSystem;
	bool registered = false;
};

} // namespace Engine
