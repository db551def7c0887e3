/*
 * Searches the target and everything below it, hidden objects included, so a station still locked
 * is found and its entry can wait.
 */
#include "game/progression/MiniTaskSystem/MiniTask.h"

#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/progression/MiniTaskSystem/MiniTaskStation.h"

bool IsStationFor(const Engine::SceneObject* target, const MiniTaskSO* task) {
	if (!target || !task) return false;
	for (const IMiniTaskStation* station : target->GetComponentsInChildren<IMiniTaskStation>(true))
		if (station->SendsMiniTaskStep(task->taskName)) return true;
	return false;
}
