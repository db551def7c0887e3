/*
 * Keeps one bus per runtime and hands it to the static operations of the header. Subscribing and
 * raising go through instance(), which may create the bus; removal goes through LiveBus, which
 * only looks. The cached handle is tested at each call, so a destroyed bus leads to a new search.
 */
#include "game/framework/EventSystem/EventManager.h"

#include "engine/core/SceneObject.h"
#include "engine/util/Log.h"

namespace TamrokGame::EventSystem {

namespace {
// The runtime's live bus, so each test and each run has its own.
struct BusSystem : Engine::RuntimeSystem {
	Engine::Handle<EventManager> bus;
};
} // namespace

EventManager* EventManager::LiveBus() {
	Engine::Runtime* rt = Engine::Runtime::TryCurrent();
	if (!rt) return nullptr;
	// Null both when the record was never made and when its bus is gone.
	BusSystem* system = rt->Find<BusSystem>();
	return system ? system->bus.Get() : nullptr;
}

EventManager& EventManager::instance() {
	Engine::Runtime& rt = Engine::Runtime::Current();
	BusSystem& system = rt.Get<BusSystem>();
	if (EventManager* live = system.bus.Get()) return *live;
	EventManager* found = rt.FindFirstObjectOfType<EventManager>();
	// The first hit may be disabled, so all are searched before a new one is made.
	if (!found || !found->IsActiveAndEnabled()) {
		found = nullptr;
		for (EventManager* candidate : rt.FindObjectsOfType<EventManager>())
			if (candidate->IsActiveAndEnabled()) {
				found = candidate;
				break;
			}
	}
	if (!found) {
		Engine::SceneObject& object = rt.CreateObject("EventManager");
		found = &object.AddComponent<EventManager>();
		rt.KeepAcrossLoads(object);
		Engine::Log::Info(CreatedLogLine);
	}
	system.bus = Engine::Handle<EventManager>(found);
	found->Init();
	return *found;
}

std::string EventManager::CheckEventListAndReturnEventName(const std::string& name) {
	for (int i = 0;; ++i) {
		std::string candidate = name + std::to_string(i);
		// Reserves nothing: until the result is subscribed to, a repeat call returns it again.
		// With "Tap0" and "Tap1" held, "Tap" gives "Tap2" and a total of 3.
		if (eventDictionary.find(candidate) == eventDictionary.end()) {
			eventTotal[name] = i + 1;
			return candidate;
		}
	}
}

} // namespace TamrokGame::EventSystem
