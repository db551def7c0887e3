/*
 * Finds the ragdoll bone matching the animated target, tweens it onto the joint and connects its
 * body when the move completes. Without a ragdoll or a matching bone nothing moves.
 */
#include "game/presentation/Rig/RagdollAttacher.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Log.h"
#include "game/framework/ExtensionMethods.h"

using namespace Engine;

void RagdollAttacher::Awake() {
	if (target.IsNull()) target = HandleOf(GetTransform());
}

void RagdollAttacher::AttachTo(Joint& joint) {
	const RagdollBones* bones = ragdoll.Get();
	if (!bones) {
		Log::Info("RagdollAttacher on " + GetObject().Name() + " has no ragdoll");
		return;
	}
	const Transform* animated = target.Get();
	Transform* bone = animated ? bones->BodyBoneOf(*animated) : nullptr;
	if (!bone) return;
	const Handle<Rigidbody> body(bone->GetObject().GetComponent<Rigidbody>());
	Transform& holder = joint.GetTransform();
	ExtensionMethods::RotateTo(*bone, holder, AttachSeconds);
	const Handle<Joint> j = HandleOf(joint);
	ExtensionMethods::MoveTo(*bone, holder, AttachSeconds).OnComplete([j, body] {
		// Connecting only now keeps the joint from holding the body while it is still on its way.
		if (Joint* held = j.Get()) held->connectedBody = body;
	});
}
