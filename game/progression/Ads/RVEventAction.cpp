/*
 * Passes bus events on to the scene's own events; the deactivate and the rewarded name share one
 * handler.
 */
#include "game/progression/Ads/RVEventAction.h"

#include "game/framework/EventSystem/EventManager.h"

using TamrokGame::EventSystem::EventManager;

void RVEventAction::OnEnable() {
	if (!activateEvent.empty()) EventManager::StartListening(activateEvent, *this, &RVEventAction::Activate);
	for (const std::string* name : {&deactivateEvent, &rewardedEvent})
		if (!name->empty()) EventManager::StartListening(*name, *this, &RVEventAction::Deactivate);
}

void RVEventAction::OnDisable() {
	// Relies on the names being the same as in OnEnable; one changed while enabled would leave its
	// old subscription in place.
	if (!activateEvent.empty()) EventManager::StopListening(activateEvent, *this, &RVEventAction::Activate);
	for (const std::string* name : {&deactivateEvent, &rewardedEvent})
		if (!name->empty()) EventManager::StopListening(*name, *this, &RVEventAction::Deactivate);
}
