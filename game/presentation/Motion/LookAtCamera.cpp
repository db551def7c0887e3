/*
 * Looks the main camera up once at start, then copies its forward direction after each frame's
 * updates, doing nothing while the handle is empty.
 */
#include "game/presentation/Motion/LookAtCamera.h"

#include "engine/core/Transform.h"

void LookAtCamera::Start() {
	if (Engine::Camera* camera = Engine::Camera::Main()) main = Engine::HandleOf(*camera);
}

void LookAtCamera::LateUpdate(float) {
	if (Engine::Camera* camera = main.Get()) GetTransform().SetForward(camera->GetTransform().Forward());
}
