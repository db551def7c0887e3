#pragma once
// Keeps a pet at the player's heel: each frame it eases toward a point behind and beside its
// target and turns the way it walks, so it trails when the player runs and settles when it stops.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class PetFollower : public Engine::Component {
public:
	Engine::Handle<Engine::Transform> target;
	float behind = 1.2f;     // metres behind the target
	float beside = 0.8f;     // metres to the target's right
	float catchUp = 6.0f;    // per second: how fast the gap closes, > 0
	float turnSpeed = 10.0f; // per second: how fast it faces its way

	// Where the pet wants to stand for a target at `position` facing `forward` (flat).
	Engine::Vec3 Heel(Engine::Vec3 position, Engine::Vec3 forward) const;

protected:
	void Start() override;
	void LateUpdate(float deltaTime) override;
};
