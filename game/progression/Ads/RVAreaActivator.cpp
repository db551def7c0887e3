/*
 * Runs one endless routine per entry that waits, places and shows the zone, waits again and hides
 * it. The routines begin in Start when the tutorial is already finished, otherwise on the tutorial
 * event. Both ways lead through OnTutorialFinished, where the stored handles keep an entry from
 * running twice.
 */
#include "game/progression/Ads/RVAreaActivator.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"

using TamrokGame::EventSystem::EventManager;

void RVAreaActivator::Start() {
	if (SaveData::IsTutorialFinished()) OnTutorialFinished();
}

void RVAreaActivator::OnEnable() {
	EventManager::StartListening(PurchaseManager::OnTutorialFinishedEvent, *this,
	                             &RVAreaActivator::OnTutorialFinished);
}

void RVAreaActivator::OnDisable() {
	EventManager::StopListening(PurchaseManager::OnTutorialFinishedEvent, *this,
	                            &RVAreaActivator::OnTutorialFinished);
}

void RVAreaActivator::OnTutorialFinished() {
	cycles.resize(areas.size());
	// A repeated call skips the entries still running and starts those that have no running cycle.
	for (size_t i = 0; i < areas.size(); ++i)
		if (!cycles[i].IsRunning()) cycles[i] = StartRoutine(ActivateArea(i));
}

void RVAreaActivator::PlaceAndShow(const RVAreaActivation& activation) {
	Engine::SceneObject* area = activation.area.Get();
	if (!area) return;
	std::vector<Engine::Transform*> places;
	for (const auto& h : activation.alternativePositions)
		if (Engine::Transform* t = h.Get()) places.push_back(t);
	if (!places.empty()) {
		// The upper bound is exclusive: three live places give a pick of 0, 1 or 2.
		const int pick = Engine::Random::Range(0, static_cast<int>(places.size()));
		area->GetTransform().SetPosition(places[static_cast<size_t>(pick)]->Position());
	}
	area->SetActive(true);
}

Engine::Routine RVAreaActivator::ActivateArea(size_t entry) {
	for (;;) {
		// Read afresh each round, so a scene that retunes an entry is heard on its next cycle.
		if (entry >= areas.size()) co_return;
		co_await Engine::WaitForSeconds(areas[entry].delay);
		PlaceAndShow(areas[entry]);
		co_await Engine::WaitForSeconds(areas[entry].duration);
		// The full duration has passed even if the reward hid the zone sooner, so delay 10,
		// duration 30 and cooldown 20 give a steady round of 60 seconds.
		if (Engine::SceneObject* area = areas[entry].area.Get()) area->SetActive(false);
		co_await Engine::WaitForSeconds(areas[entry].cooldown);
	}
}
