#pragma once
// Step: tap the bed to make it. The hand appears and, half a second later (the camera has settled),
// taps over the sheets' screen point; done when any of the sheets' pointer triggers fires.

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/EventTrigger.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class TutorialHand;

class TapSheets : public TutorialStepChecker {
public:
	static constexpr float HandDelaySeconds = 0.5f; // unscaled

	Engine::Handle<Engine::SceneObject> bedSheets;
	std::vector<Engine::Handle<Engine::Ui::EventTrigger>> eventTriggers; // the first entry of each counts
	Engine::Handle<TutorialHand> tutorialHand;

	void Complete(Engine::Ui::PointerEventData& data);

protected:
	void OnEnable() override;

private:
	void PointHand();
	void ForEachEntry(const std::function<void(Engine::Event<Engine::Ui::PointerEventData&>&)>& fn);
};
