/*
 * Finds the joint's body and keeps the joint listed with the PhysicsSystem from enable until
 * disable or destruction.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Rigidbody* Joint::Body() const {
	// Looked up afresh on each call, so no pointer is kept.
	return GetObject().GetComponent<Rigidbody>();
}

void Joint::OnEnable() {
	Runtime::Current().Get<PhysicsSystem>().AddJoint(*this);
}

void Joint::OnDisable() {
	if (auto* system = Runtime::Current().Find<PhysicsSystem>()) system->RemoveJoint(*this);
}

void Joint::OnDestroy() {
	OnDisable();
}

} // namespace Engine
