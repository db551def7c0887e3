/*
 * Switches camera objects on and off and remembers one as current. OnEnable gathers them, applies
 * their starting state and subscribes their event lists; OnDisable removes those subscriptions.
 * Switching by name or by camera goes through Activate, which also updates currentCameraObject,
 * while bus events and the Deactivate calls leave it alone.
 */
#include "game/framework/CameraSystem/CameraManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "game/framework/EventSystem/EventManager.h"

namespace TamrokGame::CameraSystem {

using EventSystem::EventManager;

namespace {
// Tags tell a camera object's bus listeners apart: one for showing, one for hiding.
int showTag, hideTag;
} // namespace

void CameraManager::OnEnable() {
	cameraObjects.clear();
	for (CameraObject* c : Engine::Runtime::Current().FindObjectsOfType<CameraObject>(true))
		cameraObjects.emplace_back(c);
	// The loop below dereferences each handle, so entries without a live object or camera have to
	// go first.
	std::erase_if(cameraObjects, [](const auto& h) { return !h.Get() || !h->Camera(); });
	CameraObject* current = nullptr;
	for (const auto& h : cameraObjects) {
		CameraObject& c = *h.Get();
		c.Init();
		if (c.shouldStartActive) {
			c.ActivateCamera();
			// The comparison is strict, so the first of equals wins: priorities 5, 10, 10 make the
			// second camera current. The other starting cameras stay active as well.
			if (!current || c.priority > current->priority) current = &c;
		} else {
			c.DeactivateCamera();
		}
		// The callback holds the handle and not the reference, because the camera object may be
		// gone when the event comes.
		EventManager::StartListeningAll(c.eventNamesToActivate, h, Engine::ListenerTag::Named(&showTag), [h] {
			if (auto* o = h.Get()) o->ActivateCamera();
		});
		EventManager::StartListeningAll(c.eventNamesToDeactivate, h, Engine::ListenerTag::Named(&hideTag),
		                                [h] {
			                                if (auto* o = h.Get()) o->DeactivateCamera();
		                                });
	}
	currentCameraObject = Engine::Handle<CameraObject>(current);
}

void CameraManager::OnDisable() {
	for (const auto& h : cameraObjects) {
		CameraObject* c = h.Get();
		if (!c) continue;
		// Must match the names, handle and tag used in OnEnable, so the event lists should not
		// change while the manager is enabled.
		EventManager::StopListeningAll(c->eventNamesToActivate, h, Engine::ListenerTag::Named(&showTag));
		EventManager::StopListeningAll(c->eventNamesToDeactivate, h, Engine::ListenerTag::Named(&hideTag));
	}
	currentCameraObject = {};
}

// Needs an exact match; with duplicate names the first in the list is returned.
CameraObject* CameraManager::Find(std::string_view name) const {
	for (const auto& h : cameraObjects)
		if (CameraObject* c = h.Get(); c && c->name == name) return c;
	return nullptr;
}

// Compares addresses, so a different camera with equal settings does not match.
CameraObject* CameraManager::Find(const Engine::VirtualCamera& camera) const {
	for (const auto& h : cameraObjects)
		if (CameraObject* c = h.Get(); c && c->Camera() == &camera) return c;
	return nullptr;
}

bool CameraManager::Activate(CameraObject* found) {
	// Hidden before the new one is shown, so that choosing the current camera again still leaves
	// it on. Other active cameras are not touched.
	if (CameraObject* current = currentCameraObject.Get()) current->DeactivateCamera();
	if (!found) return false; // the old camera stays current, though hidden
	found->ActivateCamera();
	currentCameraObject = Engine::Handle<CameraObject>(found);
	return true;
}

bool CameraManager::ActivateWithName(std::string_view name) {
	return Activate(Find(name));
}
bool CameraManager::ActivateWithVirtualCamera(const Engine::VirtualCamera& camera) {
	return Activate(Find(camera));
}

// The result tells whether the name was found, not whether the camera had been active.
bool CameraManager::DeactivateWithName(std::string_view name) {
	CameraObject* c = Find(name);
	if (c) c->DeactivateCamera();
	return c != nullptr;
}

bool CameraManager::DeactivateWithVirtualCamera(const Engine::VirtualCamera& camera) {
	CameraObject* c = Find(camera);
	if (c) c->DeactivateCamera();
	return c != nullptr;
}

// Returns false when no camera is current. A current camera that has been hidden still takes the
// shake.
bool CameraManager::ShakeCurrentCamera(float shakingPower) {
	CameraObject* c = currentCameraObject.Get();
	if (c) c->ShakeCamera(shakingPower);
	return c != nullptr;
}

// An unknown name is ignored without a log line.
void CameraManager::ChangeTarget(std::string_view name, Engine::Transform* target) {
	if (CameraObject* c = Find(name))
		if (auto* v = c->Camera()) v->follow = Engine::Handle<Engine::Transform>(target);
}

void CameraManager::ChangeLookAt(std::string_view name, Engine::Transform* target) {
	if (CameraObject* c = Find(name))
		if (auto* v = c->Camera()) v->lookAt = Engine::Handle<Engine::Transform>(target);
}

} // namespace TamrokGame::CameraSystem
