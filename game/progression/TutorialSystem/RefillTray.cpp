/*
 * Polls the tray until it holds an item; a missing tray keeps the step waiting. The corner is
 * shown before the step advances.
 */
#include "game/progression/TutorialSystem/RefillTray.h"

#include "engine/core/SceneObject.h"
#include "game/world/MachineSystem/Tray.h"

void RefillTray::FirstFrame() {
	CameraCut(camShelf);
}

void RefillTray::CheckStep() {
	const Tray* shelf = input.Get();
	if (!shelf || !shelf->HasItem()) return;
	if (Engine::SceneObject* corner = parkinglotArea.Get()) corner->SetActive(true);
	Next();
}
