#pragma once
// The security office's cameras: Activate takes over the main camera with the first of them, the
// arrows cycle through them (wrapping round), Deactivate hands the view back. After each switch it
// tells the bus, for each registered object of interest in turn, whether the view shows it
// ("CCTVObjectOfInterest") or misses it ("CCTVObjectOfInterestOffscreen"), for the alarm button.

#include <string_view>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Handle.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

class CCTVSystem : public TamrokGame::Singleton::SingletonBehaviour<CCTVSystem> {
public:
	static constexpr std::string_view InViewEvent = "CCTVObjectOfInterest";
	static constexpr std::string_view OffscreenEvent = "CCTVObjectOfInterestOffscreen";
	static constexpr int FirstPriority = 300;
	static constexpr float CheckDelay = 0.1f; // seconds, unscaled, after a switch

	// Inspector, in the scene's order.
	Engine::Handle<Engine::SceneObject> cctvPanel; // the screen overlay; optional
	Engine::Handle<Engine::SceneObject> cameraParent;
	std::vector<Engine::Handle<Engine::VirtualCamera>> cameras; // collected at the first frame
	std::vector<Engine::Handle<Engine::SceneObject>> objectsOfInterest;
	bool isAutomatic = false;
	int currentCameraIndex = 0;
	Engine::Handle<Engine::Camera> mainCam;

	void Activate();
	void Deactivate();
	void NextCamera();
	void PreviousCamera();
	void ToggleCameraParent(bool value);
	void AddObjectOfInterest(Engine::SceneObject& obj);
	void RemoveObjectOfInterest(Engine::SceneObject& obj);
	void CheckObjectsOfInterest();
	bool IsAutomatic() const { return IsActiveAndEnabled() && isAutomatic; }

protected:
	void Start() override;

private:
	void ShowCamera(int index, bool shown) const;
	void SwitchTo(int index);
	void CheckSoon();
	bool IsRegistered(const Engine::SceneObject& obj) const;
};
