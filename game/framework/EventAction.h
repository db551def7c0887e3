#pragma once
// Small components that let a scene wire behaviour without code. EventAction runs its editor-bound
// event when a named bus event (no payload) is raised; EventActionWithValue only for one text
// payload, and hands a number payload of the same name on to onValue; EventButton raises a named bus event
// when its button is clicked; EventSlinger runs editor-bound events on trigger or collision contact filtered
// by layer; DontDestroy keeps its object across scene loads.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

class EventAction : public Engine::Component {
public:
	std::string key;         // the bus event to hear
	Engine::Event<> onEvent; // what to run

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void Fire() { onEvent.Invoke(); }
};

class EventActionWithValue : public EventAction {
public:
	std::string value;            // the text payload that fires it, exactly
	Engine::Event<float> onValue; // what a number payload is passed to

	void OnEventFired(const std::string& payload);
	void OnValueFired(float payload) { onValue.Invoke(payload); }

protected:
	void OnEnable() override;
	void OnDisable() override;
};

class EventButton : public Engine::Component {
public:
	std::string eventName;
	void OnClick(); // bound to a UI button's click
};

enum class EventMode { TriggerEnter = 0, TriggerExit = 1, CollisionEnter = 2, CollisionExit = 3 };

class EventSlinger : public Engine::Component {
public:
	EventMode mode = EventMode::TriggerEnter;
	uint32_t mask = 0xFFFFFFFFu; // layers of the other object that count
	Engine::Event<> onTriggerEnter, onTriggerExit, onCollisionEnter, onCollisionExit;

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerExit(Engine::Collider& other) override;
	void OnCollisionEnter(const Engine::Collision& collision) override;
	void OnCollisionExit(const Engine::Collision& collision) override;

private:
	void Sling(EventMode kind, const Engine::Component& other, const Engine::Event<>& event);
};

class DontDestroy : public Engine::Component {
protected:
	void Start() override;
};

// Framework classes kept for scenes that hold them; they do nothing.
class SDKManager : public TamrokGame::Singleton::SingletonBehaviour<SDKManager> {};
class NotificationManager : public TamrokGame::Singleton::SingletonBehaviour<NotificationManager> {};
