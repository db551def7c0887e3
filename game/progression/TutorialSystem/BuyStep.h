#pragma once
// Step: open the reception by paying for its area. Done once the area is bought.

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class PurchaseArea;

class BuyStep : public TutorialStepChecker {
public:
	Engine::Handle<PurchaseArea> buyTarget;

	void CheckStep() override;
};
