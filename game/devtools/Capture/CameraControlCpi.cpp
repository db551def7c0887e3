/*
 * Flips the camera object's active state on each Z press or ChangeCam call, and only logs when no
 * camera is set.
 */
#include "game/devtools/Capture/CameraControlCpi.h"

#include "engine/input/Input.h"
#include "engine/util/Log.h"

void CameraControlCpi::Update(float) {
	if (Engine::Input::GetKeyDown(Engine::Key::Z)) ChangeCam();
}

void CameraControlCpi::ChangeCam() {
	Engine::SceneObject* cam = thiefComingCam.Get();
	if (!cam) {
		Engine::Log::Info("CameraControlCpi: no thief camera to switch");
		return;
	}
	cam->SetActive(!cam->ActiveInHierarchy());
}
