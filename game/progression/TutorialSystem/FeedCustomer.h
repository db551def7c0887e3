#pragma once
// Step: check the first guest in at the desk. The arrow points at the desk; done once the guest's
// payment lies on the desk pile.

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class FeedCustomer : public TutorialStepChecker {
public:
	Engine::Handle<Engine::Transform> customer;   // where to stand
	Engine::Handle<Engine::Transform> cashLayout; // the desk pile

	void CheckStep() override;

protected:
	void FirstFrame() override;
};
