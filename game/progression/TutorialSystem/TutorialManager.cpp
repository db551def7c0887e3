/*
 * Walks an index through the step list, keeping one checker enabled at a time. Requests to move on
 * are counted in pendingNexts and drained by the outermost NextTutorial call; each one disables
 * the old step before enabling the next. Running past the end closes the tutorial.
 */
#include "game/progression/TutorialSystem/TutorialManager.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/util/Log.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/progression/TutorialSystem/TutorialHand.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void TutorialManager::Start() {
	if (SaveData::IsTutorialFinished())
		CloseTutorialSystem();
	else
		NextTutorial();
}

void TutorialManager::NextTutorial() {
	++pendingNexts;
	if (advancing) return; // a checker finishing inside its own enable: run after it returns
	advancing = true;
	// If a step finishes inside its own enable, the nested call raises the count from 0 to 1 and
	// returns; this loop then runs Advance once more.
	while (pendingNexts > 0) {
		--pendingNexts;
		Advance();
	}
	advancing = false;
}

void TutorialManager::Advance() {
	if (isTutorialFinished) return;
	// The index starts at -1, so the first call has no step to disable.
	if (activeTutorialIndex >= 0 && activeTutorialIndex < static_cast<int>(tutorials.size()))
		if (TutorialStepChecker* current = tutorials[activeTutorialIndex].stepChecker.Get())
			current->SetEnabled(false);
	++activeTutorialIndex;
	if (activeTutorialIndex >= static_cast<int>(tutorials.size())) {
		CloseTutorialSystem();
		return;
	}
	ShowStep(tutorials[activeTutorialIndex]);
}

void TutorialManager::ShowStep(const Tutorial& step) {
	if (Ui::Text* field = messageField.Get()) field->SetText(step.message);
	TutorialStepChecker* checker = step.stepChecker.Get();
	if (!checker) {
		// A step whose checker is missing could never finish; the player moves on past it.
		Log::Warning("Tutorial step " + std::to_string(activeTutorialIndex) + " has no checker; skipped");
		// ShowStep runs inside the loop in NextTutorial, so raising the count is enough to advance
		// again without recursion.
		++pendingNexts;
		return;
	}
	checker->SetEnabled(true);
}

// Also runs at start when the flag is already saved, so the event fires then too. The finished
// mark is set before the event, so a listener calling NextTutorial cannot start another step.
void TutorialManager::CloseTutorialSystem() {
	isTutorialFinished = true;
	pendingNexts = 0;
	EventManager::TriggerEvent(OnTutorialFinishedEvent);
	SaveData::SetIsTutorialFinished(true);
	if (SceneObject* canvas = CanvasTutorial.Get()) canvas->SetActive(false);
	if (TutorialHand* hand = tutorialHand.Get()) hand->GetObject().SetActive(false);
	for (const Handle<SceneObject>& h : cleanAreaList)
		if (SceneObject* o = h.Get()) o->SetActive(false);
}
