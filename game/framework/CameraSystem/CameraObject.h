#pragma once
// A virtual camera that can be switched by name or by bus events listed on it, and shaken. Found on
// or below its object; without one the component removes itself.

#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace TamrokGame::CameraSystem {

class CameraObject : public Engine::Component {
public:
	std::string name;                             // blank: the scene object's name
	Engine::Handle<Engine::VirtualCamera> camera; // empty: the first one on the object or below
	bool shouldStartActive = false;
	int priority = 0;
	std::vector<std::string> eventNamesToActivate;
	std::vector<std::string> eventNamesToDeactivate;

	void Init();
	void ActivateCamera();
	void DeactivateCamera();
	void ShakeCamera(float shakingPower);
	void ClearCameraShake();
	Engine::VirtualCamera* Camera() const { return camera.Get(); }

protected:
	void Awake() override;
};

} // namespace TamrokGame::CameraSystem
