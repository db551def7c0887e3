#pragma once
// Hands a ragdoll's body bone to a physics joint (a caught character carried by the collar): the
// body bone that stands for `target` turns and moves onto the joint over half a second, and then
// hangs from it.

#include "engine/anim/RagdollBones.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"

class RagdollAttacher : public Engine::Component {
public:
	static constexpr float AttachSeconds = 0.5f;

	Engine::Handle<Engine::Transform> target;     // the animated bone; its own transform when not set
	Engine::Handle<Engine::RagdollBones> ragdoll; // inspector

	void AttachTo(Engine::Joint& joint);

protected:
	void Awake() override;
};
