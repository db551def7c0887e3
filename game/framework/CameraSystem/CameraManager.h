#pragma once
// Switches the scene's virtual cameras by name or by the bus events listed on each CameraObject,
// keeps track of the current one, retargets cameras and shakes them. Which camera renders is the
// camera brain's choice from the active cameras and their priorities.

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/CameraSystem/CameraObject.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

namespace TamrokGame::CameraSystem {

class CameraManager : public Singleton::SingletonBehaviour<CameraManager> {
public:
	std::vector<Engine::Handle<CameraObject>> cameraObjects; // found at enable
	Engine::Handle<CameraObject> currentCameraObject;

	bool ActivateWithName(std::string_view name);
	bool DeactivateWithName(std::string_view name);
	bool ActivateWithVirtualCamera(const Engine::VirtualCamera& camera);
	bool DeactivateWithVirtualCamera(const Engine::VirtualCamera& camera);
	bool ShakeCurrentCamera(float shakingPower);
	void ChangeTarget(std::string_view name, Engine::Transform* target);
	void ChangeLookAt(std::string_view name, Engine::Transform* target);

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	CameraObject* Find(std::string_view name) const;
	CameraObject* Find(const Engine::VirtualCamera& camera) const;
	bool Activate(CameraObject* found);
};

} // namespace TamrokGame::CameraSystem
