/*
 * Wraps one virtual camera and drives it through its object's active flag, its priority and its
 * noise. Awake settles the name and camera; the other methods do nothing when the handle is empty.
 */
#include "game/framework/CameraSystem/CameraObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Text.h"

namespace TamrokGame::CameraSystem {

void CameraObject::Awake() {
	// Trim serves only the test: outer spaces in a name that is not blank are kept.
	if (Engine::Trim(name).empty()) name = GetObject().Name();
	if (!camera.Get())
		if (auto* found = GetObject().GetComponentInChildren<Engine::VirtualCamera>(true))
			camera = Engine::Handle<Engine::VirtualCamera>(found);
	if (!camera.Get()) Engine::Destroy(*this);
}

// A later change of priority reaches the camera only when this runs again.
void CameraObject::Init() {
	if (auto* c = camera.Get()) c->priority = priority;
}

void CameraObject::ActivateCamera() {
	if (auto* c = camera.Get()) c->GetObject().SetActive(true);
}

void CameraObject::DeactivateCamera() {
	if (auto* c = camera.Get()) c->GetObject().SetActive(false);
}

// Has no time limit: the gain stays until it is set again or cleared.
void CameraObject::ShakeCamera(float shakingPower) {
	if (auto* c = camera.Get()) {
		c->hasNoise = true;
		c->noise.amplitudeGain = shakingPower;
	}
}

void CameraObject::ClearCameraShake() {
	if (auto* c = camera.Get()) c->noise.amplitudeGain = 0.0f;
}

} // namespace TamrokGame::CameraSystem
