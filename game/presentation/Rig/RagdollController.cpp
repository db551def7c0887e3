/*
 * Awake collects the bodies and colliders below the object, records the pose of each body's
 * transform and ends with the ragdoll off. Enabling and disabling then flip those same lists and
 * the component's own enabled flag, which IsRagdoll reads. Parts added after Awake are not
 * switched.
 */
#include "game/presentation/Rig/RagdollController.h"

#include "engine/core/SceneObject.h"
#include "game/framework/ExtensionMethods.h"

using namespace Engine;

void RagdollController::Awake() {
	for (Rigidbody* body : GetObject().GetComponentsInChildren<Rigidbody>(true)) {
		rigidbodies.push_back(HandleOf(*body));
		// Recorded before physics can move the part; children without a rigid body get no entry,
		// so RestorePose leaves them alone.
		const Transform& t = body->GetTransform();
		madePose.push_back({HandleOf(t), t.LocalPosition(), t.LocalRotation()});
	}
	for (Collider* collider : GetObject().GetComponentsInChildren<Collider>(true))
		colliders.push_back(HandleOf(*collider));
	DisableRagdoll();
}

void RagdollController::DisableRagdoll() {
	for (const auto& h : rigidbodies)
		if (Rigidbody* body = h.Get()) {
			body->isKinematic = true;
			// Clears the speed left from the last fall so that it is not carried into the next
			// one.
			body->velocity = body->angularVelocity = Vec3::Zero();
		}
	for (const auto& h : colliders)
		if (Collider* collider = h.Get()) collider->SetEnabled(false);
	SetEnabled(false);
}

void RagdollController::EnableRagdoll() {
	for (const auto& h : rigidbodies)
		if (Rigidbody* body = h.Get()) body->isKinematic = false;
	for (const auto& h : colliders)
		if (Collider* collider = h.Get()) collider->SetEnabled(true);
	SetEnabled(true);
	if (Transform* anchor = joint.Get())
		if (Transform* goal = target.Get()) ExtensionMethods::MoveTo(*anchor, *goal, CatchUpSeconds);
}

// This does not switch the ragdoll off; while the bodies are not kinematic, physics goes on moving
// the parts.
void RagdollController::RestorePose() {
	for (const Pose& pose : madePose)
		if (Transform* t = pose.part.Get()) {
			t->SetLocalPosition(pose.position);
			t->SetLocalRotation(pose.rotation);
		}
}

void RagdollController::SetRagdollState(bool state) {
	if (state)
		EnableRagdoll();
	else
		DisableRagdoll();
}

void RagdollController::LateUpdate(float) {
	if (Transform* anchor = joint.Get())
		if (Transform* goal = target.Get()) anchor->SetPosition(goal->Position());
}
