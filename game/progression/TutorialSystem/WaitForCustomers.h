#pragma once
// The closing step: the arrow goes away and the tutorial ends on this step's first frame.

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class WaitForCustomers : public TutorialStepChecker {
public:
	Engine::Handle<Engine::Transform> waitTarget; // not read

	void CheckStep() override { Next(); }

protected:
	void FirstFrame() override { HideArrow(); }
};
