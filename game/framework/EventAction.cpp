/*
 * Links the string-keyed event bus with events held by components. The EventAction classes listen
 * for a key, EventButton raises one, and EventSlinger turns physics contacts into events.
 * Listeners are registered in OnEnable and removed in OnDisable with the same key, so the key must
 * stay unchanged in between. DontDestroy stands apart and only keeps its object across scene
 * loads.
 */
#include "game/framework/EventAction.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/ExtensionMethods.h"

using TamrokGame::EventSystem::EventManager;

void EventAction::OnEnable() {
	EventManager::StartListening(key, *this, &EventAction::Fire);
}
void EventAction::OnDisable() {
	EventManager::StopListening(key, *this, &EventAction::Fire);
}

void EventActionWithValue::OnEnable() {
	// Two handlers share the key, so OnDisable has to remove both.
	EventManager::StartListening(key, *this, &EventActionWithValue::OnEventFired);
	EventManager::StartListening(key, *this, &EventActionWithValue::OnValueFired);
}
void EventActionWithValue::OnDisable() {
	EventManager::StopListening(key, *this, &EventActionWithValue::OnEventFired);
	EventManager::StopListening(key, *this, &EventActionWithValue::OnValueFired);
}

// The whole text must be equal, including case: "1" does not match "1.0".
void EventActionWithValue::OnEventFired(const std::string& payload) {
	if (payload == value) onEvent.Invoke();
}

void EventButton::OnClick() {
	EventManager::TriggerEvent(eventName);
}

// Each slinger serves the one contact kind set in mode, and only for layers contained in mask.
void EventSlinger::Sling(EventMode kind, const Engine::Component& other, const Engine::Event<>& event) {
	if (mode == kind && ExtensionMethods::Contains(mask, other.GetObject().Layer())) event.Invoke();
}

void EventSlinger::OnTriggerEnter(Engine::Collider& other) {
	Sling(EventMode::TriggerEnter, other, onTriggerEnter);
}
void EventSlinger::OnTriggerExit(Engine::Collider& other) {
	Sling(EventMode::TriggerExit, other, onTriggerExit);
}

void EventSlinger::OnCollisionEnter(const Engine::Collision& c) {
	// Sling takes a reference, so a collision without a collider is dropped here.
	if (c.collider) Sling(EventMode::CollisionEnter, *c.collider, onCollisionEnter);
}

void EventSlinger::OnCollisionExit(const Engine::Collision& c) {
	if (c.collider) Sling(EventMode::CollisionExit, *c.collider, onCollisionExit);
}

void DontDestroy::Start() {
	Engine::KeepAcrossLoads(GetObject());
}
