/*
 * Works out the pose a virtual camera wants and keeps it in its own fields, leaving the transform
 * alone. Each update places the camera, aims it from the damped position, then adds noise, so the
 * order of the steps matters.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace {
// Smooth pseudo-noise in [-1, 1] from a few incommensurate sines: cheap and deterministic.
float Wobble(float t, float seed) {
	return (std::sin(t * 1.7f + seed) * 0.5f + std::sin(t * 3.1f + seed * 2.3f) * 0.3f +
	        std::sin(t * 7.3f + seed * 0.7f) * 0.2f);
}
} // namespace

void VirtualCamera::OnEnable() {
	CameraBrainSystem& brains = Runtime::Current().Get<CameraBrainSystem>();
	activation = brains.NextActivationStamp();
	// Makes the next update jump to its target instead of gliding from the position held before
	// disabling.
	placed = false;
	brains.Add(*this);
}

void VirtualCamera::OnDisable() {
	Runtime::Current().Get<CameraBrainSystem>().Remove(*this);
}

void VirtualCamera::UpdatePose(float dt, bool snap) {
	Vec3 target = GetTransform().Position();
	if (Transform* f = follow.Get()) {
		Vec3 followed = f->Position();
		if (confineFollow)
			followed = {std::clamp(followed.x, followMin.x, followMax.x),
			            std::clamp(followed.y, followMin.y, followMax.y),
			            std::clamp(followed.z, followMin.z, followMax.z)};
		target = followed + followOffset;
	}
	if (snap || !placed || damping <= 0.0f) {
		position = target;
	} else {
		// Exponential smoothing closes the same share of the gap per second at any frame rate:
		// damping 1 and dt 0.25 give about 0.63.
		float k = 1.0f - std::exp(-dt * 4.0f / damping);
		position = LerpUnclamped(position, target, k);
	}
	placed = true;
	rotation = GetTransform().Rotation();
	if (Transform* l = lookAt.Get()) {
		Vec3 d = l->Position() - position;
		// A target almost at the camera gives no usable direction, so the transform's rotation
		// stands.
		if (d.SqrMagnitude() > 1e-8f) rotation = Quat::LookRotation(d);
	}
	if (hasNoise && noise.amplitudeGain > 0.0f) {
		noiseTime += dt * noise.frequencyGain;
		float a = noise.amplitudeGain;
		position += Vec3{Wobble(noiseTime, 1.0f), Wobble(noiseTime, 2.0f), 0.0f} * (0.1f * a);
		rotation = rotation * Quat::Euler(Wobble(noiseTime, 3.0f) * a, Wobble(noiseTime, 4.0f) * a, 0.0f);
	}
}

} // namespace Engine
