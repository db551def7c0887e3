#pragma once
// Runs the practice lot's steps strictly in list order, one at a time: shows the step's message
// and enables its checker, which calls NextTutorial once its condition holds. When the list is used
// up the tutorial closes for good: it publishes "OnTutorialFinished", saves the tutorial flag and
// hides its canvas, hand and clean-up objects. A later scene start finds the flag and closes at once.
//
// A checker may call NextTutorial from inside its own enable (a step that is already done); the
// call is queued and run once that enable returns, so the following step still starts within the
// same frame and every checker is enabled and disabled exactly once.

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/progression/TutorialSystem/Tutorial.h"

class TutorialArrow;
class TutorialHand;

class TutorialManager : public TamrokGame::Singleton::SingletonBehaviour<TutorialManager> {
public:
	static constexpr std::string_view OnTutorialFinishedEvent = "OnTutorialFinished";

	// Inspector, in the scene's order.
	Engine::Handle<Engine::Ui::Image> image; // not read
	Engine::Handle<Engine::Ui::Text> messageField;
	Engine::Handle<TutorialArrow> arrow;       // shared by the steps
	Engine::Handle<TutorialHand> tutorialHand; // optional
	Engine::Handle<Engine::SceneObject> CanvasTutorial;
	std::vector<Tutorial> tutorials;
	int activeTutorialIndex = -1;
	bool isTutorialFinished = false;
	std::vector<Engine::Handle<Engine::SceneObject>> cleanAreaList; // hidden on close

	// Finishes the current step and starts the next one, or closes after the last.
	void NextTutorial();
	void CloseTutorialSystem();

protected:
	void Start() override;

private:
	void Advance();
	void ShowStep(const Tutorial& step);

	int pendingNexts = 0;
	bool advancing = false;
};
