/*
 * Polls a countdown that finishes the step at zero or below, so surplus cleanings don't block it.
 */
#include "game/progression/TutorialSystem/CleanMarket.h"

#include "engine/core/SceneObject.h"

void CleanMarket::FirstFrame() {
	CameraCut(camMarket);
}

void CleanMarket::CheckStep() {
	if (cleanCount > 0) return;
	if (Engine::SceneObject* pad = trayPurchase.Get()) pad->SetActive(true);
	Next();
}
