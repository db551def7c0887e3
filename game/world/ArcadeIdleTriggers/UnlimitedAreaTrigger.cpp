/*
 * Fills a bar while the player waits and, at each full interval, spawns an item that joins the
 * stack before its flight begins.
 */
#include "game/world/ArcadeIdleTriggers/UnlimitedAreaTrigger.h"

#include "engine/core/Runtime.h"
#include "game/world/ArcadeIdleTriggers/ItemFlights.h"

using namespace Engine;

void UnlimitedAreaTrigger::Start() {
	if (!resourceSO) Destroy(*this);
}

void UnlimitedAreaTrigger::OnPlayerExited() {
	onPlayerExit.Invoke();
	timer = 0.0f;
	SetFill(0.0f);
}

void UnlimitedAreaTrigger::SetFill(float value) {
	if (auto* image = fillImage.Get()) image->SetFillAmount(value);
}

void UnlimitedAreaTrigger::CountStep(Stackpack& stack, float stepTime) {
	bool due = Accumulate(timer, stepTime, time);
	// The bar shows the timer as a share of `time`: 0.5 s of 2 s gives 0.25.
	SetFill(timer / time);
	if (!due || !resourceSO || !resourceSO->model3D.IsValid()) return;
	Transform& at = spawnPoint.Get() ? *spawnPoint.Get() : GetTransform();
	SceneObject* item = Instantiate(resourceSO->model3D, at.Position(), at.Rotation()).Get();
	Resource* r = item ? item->GetComponent<Resource>() : nullptr;
	// A spawned object that has no Resource, or that the stack refuses, is destroyed so it does
	// not stay behind at the spawn point.
	if (!r || !stack.Push(*r)) {
		if (item) Destroy(*item);
		return;
	}
	ItemFlights::OntoStack(*r, stack, true, true, ItemFlights::Sound::Pickup);
}
