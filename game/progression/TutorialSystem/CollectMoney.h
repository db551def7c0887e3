#pragma once
// Step: pick up the money the guest paid. The arrow points at the pile; done once it is empty.

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class CollectMoney : public TutorialStepChecker {
public:
	Engine::Handle<Engine::Transform> cashLayout; // the desk pile

	void CheckStep() override;

protected:
	void FirstFrame() override;
};
