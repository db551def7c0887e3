/*
 * Finishes on a bus event instead of polling. The listener is there only while the step is
 * enabled, so earlier collections do not count.
 */
#include "game/progression/TutorialSystem/CollectCash.h"

#include "game/framework/EventSystem/EventManager.h"

using TamrokGame::EventSystem::EventManager;

void CollectCash::OnEnable() {
	EventManager::StartListening(OnMoneyCollectedEvent, *this, &CollectCash::OnMoneyCollected);
}

void CollectCash::OnDisable() {
	EventManager::StopListening(OnMoneyCollectedEvent, *this, &CollectCash::OnMoneyCollected);
}

void CollectCash::OnMoneyCollected() {
	Next();
}
