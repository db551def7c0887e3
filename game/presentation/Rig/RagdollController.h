#pragma once
// Switches a character between its animated pose and a limp physical one. The parts below this
// object carry rigid bodies and colliders: off, every body is kinematic (and still) and every
// collider is off, so the parts simply follow the character; on, they fall under gravity, held
// together by their joints, the anchor `joint` following `target` (the character's root).
// The component is enabled exactly while the ragdoll is on.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

class RagdollController : public Engine::Component {
public:
	static constexpr float CatchUpSeconds = 0.5f;

	Engine::Handle<Engine::Transform> target;                   // what the anchor follows
	Engine::Handle<Engine::Transform> joint;                    // the anchor the parts hang from
	Engine::Handle<Engine::Transform> bone;                     // kept for scene data; not used
	std::vector<Engine::Handle<Engine::Rigidbody>> rigidbodies; // taken when created
	std::vector<Engine::Handle<Engine::Collider>> colliders;    // taken when created

	void EnableRagdoll();
	void DisableRagdoll();
	void SetRagdollState(bool state);
	bool IsRagdoll() const { return Enabled(); }
	// Puts every part back in the local pose it was made in (standing up again after a fall).
	void RestorePose();

protected:
	void Awake() override;
	void LateUpdate(float deltaTime) override;

private:
	struct Pose {
		Engine::Handle<Engine::Transform> part;
		Engine::Vec3 position;
		Engine::Quat rotation;
	};
	std::vector<Pose> madePose;
};
