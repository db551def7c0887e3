/*
 * Shows one child camera at a time by switching its object on and the previous one off. A switch
 * schedules a check, which projects the registered objects through the main camera and raises an
 * in-view or offscreen event for each. Adding or removing an object runs the same check at once.
 */
#include "game/guests/CCTVSystem/CCTVSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/framework/EventSystem/EventManager.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void CCTVSystem::Start() {
	if (Camera* main = Camera::Main()) mainCam = HandleOf(*main);
	cameras.clear();
	// The flag includes hidden children, so a camera already switched off in the scene is
	// collected too.
	for (VirtualCamera* camera : Object().GetComponentsInChildren<VirtualCamera>(true)) {
		// Priorities rise in collection order: 300, 301, 302 and so on.
		camera->priority = FirstPriority + static_cast<int>(cameras.size());
		camera->GetObject().SetActive(false);
		cameras.push_back(HandleOf(*camera));
	}
}

// An index outside the list or a destroyed camera is ignored, so callers need no check of their
// own.
void CCTVSystem::ShowCamera(int index, bool shown) const {
	if (index < 0 || index >= static_cast<int>(cameras.size())) return;
	if (VirtualCamera* camera = cameras[static_cast<size_t>(index)].Get())
		camera->GetObject().SetActive(shown);
}

// The check reads the main camera, so it waits 0.1 s for the newly shown camera to take that over.
// The handle and the link cover this component going away meanwhile.
void CCTVSystem::CheckSoon() {
	const Handle<CCTVSystem> self = HandleOf(*this);
	Tw::DelayedCall(CheckDelay, [self] {
		if (CCTVSystem* system = self.Get()) system->CheckObjectsOfInterest();
	}).SetLink(Object());
}

void CCTVSystem::Activate() {
	if (cameras.empty()) return;
	if (SceneObject* panel = cctvPanel.Get()) panel->SetActive(true);
	ShowCamera(0, true);
	currentCameraIndex = 0;
	CheckSoon();
}

void CCTVSystem::Deactivate() {
	if (SceneObject* panel = cctvPanel.Get()) panel->SetActive(false);
	ShowCamera(currentCameraIndex, false);
	objectsOfInterest.clear();
}

void CCTVSystem::SwitchTo(int index) {
	ShowCamera(currentCameraIndex, false);
	currentCameraIndex = index;
	ShowCamera(currentCameraIndex, true);
	CheckSoon();
}

void CCTVSystem::NextCamera() {
	const int count = static_cast<int>(cameras.size());
	if (count == 0) return;
	SwitchTo((currentCameraIndex + 1) % count);
}

void CCTVSystem::PreviousCamera() {
	const int count = static_cast<int>(cameras.size());
	if (count == 0) return;
	// The count is added first because the remainder of a negative number is negative: with four
	// cameras, index 0 gives (0 + 4 - 1) % 4 = 3.
	SwitchTo((currentCameraIndex + count - 1) % count);
}

void CCTVSystem::ToggleCameraParent(bool value) {
	if (SceneObject* parent = cameraParent.Get()) parent->SetActive(value);
}

bool CCTVSystem::IsRegistered(const SceneObject& obj) const {
	return std::any_of(objectsOfInterest.begin(), objectsOfInterest.end(),
	                   [&](const Handle<SceneObject>& h) { return h.Get() == &obj; });
}

// A repeated registration returns early, so it neither doubles the entry nor sends new events.
void CCTVSystem::AddObjectOfInterest(SceneObject& obj) {
	if (IsRegistered(obj)) return;
	objectsOfInterest.push_back(obj.GetHandle());
	CheckObjectsOfInterest();
}

void CCTVSystem::RemoveObjectOfInterest(SceneObject& obj) {
	if (!IsRegistered(obj)) return;
	std::erase_if(objectsOfInterest, [&](const Handle<SceneObject>& h) { return h.Get() == &obj; });
	CheckObjectsOfInterest();
}

// In list order, every object each pass. An object off the screen does not end the pass: the
// officers register before any car parks, so one standing out of a camera's view would otherwise
// keep every car it shows from arming the alarm.
void CCTVSystem::CheckObjectsOfInterest() {
	const Camera* camera = mainCam.Get();
	if (!camera) return;
	const Runtime& rt = Runtime::Current();
	const float width = static_cast<float>(rt.ScreenWidth()), height = static_cast<float>(rt.ScreenHeight());
	// The index advances only at the end of the body, because erasing a dead entry moves the next
	// one into the same slot.
	for (size_t i = 0; i < objectsOfInterest.size();) {
		SceneObject* obj = objectsOfInterest[i].Get();
		if (!obj) {
			objectsOfInterest.erase(objectsOfInterest.begin() + static_cast<std::ptrdiff_t>(i));
			continue;
		}
		const Vec3 point = camera->WorldToScreenPoint(obj->GetTransform().Position());
		Log::Info("Point: " + ToString(point));
		// A point behind the camera can still project inside the screen rectangle, so depth is
		// tested as well.
		const bool behind = point.z < 0.0f;
		// The borders count as in view: on a screen 1920 wide, x = 1920 is seen and 1921 is not.
		if (behind || point.x < 0.0f || point.y < 0.0f || point.x > width || point.y > height) {
			Log::Info((behind ? "Behind: " : "OutOfBounds: ") + obj->Name());
			EventManager::TriggerEvent(OffscreenEvent, *obj);
		} else {
			Log::Info("InFOV: " + obj->Name());
			EventManager::TriggerEvent(InViewEvent, *obj);
		}
		++i;
	}
}
