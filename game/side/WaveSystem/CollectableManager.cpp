/*
 * Keeps pointers to the kinds, matched by address, and raises two events once a removal leaves the
 * list empty.
 */
#include "game/side/WaveSystem/CollectableManager.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/framework/EventSystem/EventManager.h"

using TamrokGame::EventSystem::EventManager;

void CollectableManager::AddCollectable(const ResourceSO& kind) {
	collectables.push_back(&kind);
}

void CollectableManager::RemoveCollectable(const ResourceSO& kind) {
	// Takes out one entry at most, so a kind added twice needs two removals.
	if (auto it = std::find(collectables.begin(), collectables.end(), &kind); it != collectables.end())
		collectables.erase(it);
	if (!collectables.empty()) return;
	EventManager::TriggerEvent(OnStageCleared);
	Engine::Tw::DelayedCall(
	    TimerStopDelay, [] { EventManager::TriggerEvent(OnTimerFinished); }, true)
	    .SetLink(Object());
}
