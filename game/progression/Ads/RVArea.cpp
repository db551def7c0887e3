/*
 * Ties a trigger zone to the bus: the player's entry and exit raise the two UI events, and the
 * reward event, listened for while enabled, hides the zone and starts its countdown.
 */
#include "game/progression/Ads/RVArea.h"

#include "engine/core/SceneObject.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/progression/Ads/RVTimerManager.h"
#include "game/progression/Ads/RVTimerSO.h"

using TamrokGame::EventSystem::EventManager;

void RVArea::OnEnable() {
	EventManager::StartListening(eventName, *this, &RVArea::OnRVWatched);
}

void RVArea::OnDisable() {
	EventManager::StopListening(eventName, *this, &RVArea::OnRVWatched);
}

void RVArea::OnTriggerEnter(Engine::Collider& other) {
	if (other.CompareTag(PlayerTag) && !eventNameToOpenUI.empty())
		EventManager::TriggerEvent(eventNameToOpenUI);
}

void RVArea::OnTriggerExit(Engine::Collider& other) {
	if (other.CompareTag(PlayerTag) && !eventNameToCloseUI.empty())
		EventManager::TriggerEvent(eventNameToCloseUI);
}

void RVArea::OnRVWatched() {
	GetObject().SetActive(false);
	// An override of -1 is not above 0, so the countdown takes the asset's own time.
	if (rvTimerSO && !rvTimerSO->isInfinite) RVTimerManager::Instance().StartTimer(*rvTimerSO, -1.0f);
}
