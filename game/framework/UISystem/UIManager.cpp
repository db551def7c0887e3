/*
 * Each enable rebuilds the list from the scene and subscribes every screen in it to its event
 * names. Disabling walks the same list with the same handles and tags, so it takes back those
 * subscriptions. Lookups by name see the screens as collected at the last enable.
 */
#include "game/framework/UISystem/UIManager.h"

#include "engine/core/Runtime.h"
#include "game/framework/EventSystem/EventManager.h"

namespace TamrokGame::UISystem {

using EventSystem::EventManager;

namespace {
// Only the addresses serve as tags; the values are never read.
int showTag, hideTag; // tell a screen's show and hide listeners apart
}

void UIManager::OnEnable() {
	canvasObjects.clear();
	for (CanvasObject* c : Engine::Runtime::Current().FindObjectsOfType<CanvasObject>(true))
		canvasObjects.emplace_back(c);
	// Must come before the loop below, which dereferences each handle without checking it.
	std::erase_if(canvasObjects, [](const auto& h) { return !h.Get() || !h->Canvas(); });
	for (const auto& h : canvasObjects) {
		CanvasObject& c = *h.Get();
		c.Init();
		if (c.shouldStartActive)
			c.ActivateCanvas();
		else
			c.DeactivateCanvas();
		// The callback holds a handle and resolves it when the event arrives, so a screen
		// destroyed in the meantime is skipped.
		EventManager::StartListeningAll(c.eventNamesToActivate, h, Engine::ListenerTag::Named(&showTag), [h] {
			if (auto* o = h.Get()) o->ActivateCanvas();
		});
		EventManager::StartListeningAll(c.eventNamesToDeactivate, h, Engine::ListenerTag::Named(&hideTag),
		                                [h] {
			                                if (auto* o = h.Get()) o->DeactivateCanvas();
		                                });
	}
}

void UIManager::OnDisable() {
	for (const auto& h : canvasObjects) {
		CanvasObject* c = h.Get();
		if (!c) continue;
		EventManager::StopListeningAll(c->eventNamesToActivate, h, Engine::ListenerTag::Named(&showTag));
		EventManager::StopListeningAll(c->eventNamesToDeactivate, h, Engine::ListenerTag::Named(&hideTag));
	}
}

// If two screens share a name, the first in the list wins. An unknown name gives null, which turns
// the calls by name into no-ops.
CanvasObject* UIManager::Find(std::string_view name) const {
	for (const auto& h : canvasObjects)
		if (CanvasObject* c = h.Get(); c && c->name == name) return c;
	return nullptr;
}

void UIManager::ActivateWithName(std::string_view name) {
	if (CanvasObject* c = Find(name)) c->ActivateCanvas();
}

void UIManager::DeactivateWithName(std::string_view name) {
	if (CanvasObject* c = Find(name)) c->DeactivateCanvas();
}

} // namespace TamrokGame::UISystem
