/*
 * Start places the pet straight at its heel point; after that LateUpdate closes part of the gap
 * each frame and turns the pet. Heel always returns height 0, so the pet keeps to that plane
 * whatever the target's height.
 */
#include "game/presentation/Store/PetFollower.h"

#include <cmath>

#include "engine/core/SceneObject.h"

using Engine::Vec3;

Vec3 PetFollower::Heel(Vec3 position, Vec3 forward) const {
	forward.y = 0;
	// A target looking straight up or down has no flat direction, so +z stands in.
	if (forward.Magnitude() < 1e-4f) forward = {0, 0, 1};
	forward = forward.Normalized();
	// Facing +z, right is +x: a target at the origin gives a heel of (0.8, 0, -1.2) by default.
	const Vec3 right{forward.z, 0, -forward.x};
	return {position.x - forward.x * behind + right.x * beside, 0,
	        position.z - forward.z * behind + right.z * beside};
}

void PetFollower::Start() {
	if (Engine::Transform* t = target.Get()) GetTransform().SetPosition(Heel(t->Position(), t->Forward()));
}

void PetFollower::LateUpdate(float deltaTime) {
	Engine::Transform* t = target.Get();
	if (!t || deltaTime <= 0) return;
	Engine::Transform& self = GetTransform();
	const Vec3 from = self.Position();
	const Vec3 heel = Heel(t->Position(), t->Forward());
	// The exponential makes the catch-up independent of frame rate: at 6 per second, a 1/60 s
	// frame closes about 9.5% of the gap.
	const float k = 1.0f - std::exp(-catchUp * deltaTime);
	const Vec3 to = from + (heel - from) * k;
	self.SetPosition(to);
	Vec3 step = to - from;
	step.y = 0;
	// Walking, it faces its way; standing, it turns to face the way the player looks.
	const Vec3 facing = step.Magnitude() > 1e-3f ? step : t->Forward();
	if (Vec3{facing.x, 0, facing.z}.Magnitude() < 1e-4f) return;
	const Engine::Quat want = Engine::Quat::LookRotation({facing.x, 0, facing.z});
	self.SetRotation(Engine::Slerp(self.Rotation(), want, 1.0f - std::exp(-turnSpeed * deltaTime)));
}
