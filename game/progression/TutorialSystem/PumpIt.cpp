/*
 * Plays a camera cut, then waits for the bus event, which is bound to Next only while the step is
 * enabled.
 */
#include "game/progression/TutorialSystem/PumpIt.h"

#include "engine/core/SceneObject.h"
#include "game/framework/EventSystem/EventManager.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void PumpIt::OnEnable() {
	EventManager::StartListening(EventName, *this, &PumpIt::Next);
}

void PumpIt::OnDisable() {
	EventManager::StopListening(EventName, *this, &PumpIt::Next);
}

void PumpIt::FirstFrame() {
	CameraCut(camPump, CutShowSeconds, CutHideSeconds);
}

// Clears the obstacles first, then calls the base's Next by its qualified name, since a plain call
// would re-enter this method.
void PumpIt::Next() {
	for (const Handle<SceneObject>& h : marketObstacles)
		if (SceneObject* o = h.Get()) o->SetActive(false);
	TutorialStepChecker::Next();
}
