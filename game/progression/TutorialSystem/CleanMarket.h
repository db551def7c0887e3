#pragma once
// Step: mop the dirty spots. A camera cut shows them; each cleaning calls CleanDirt (the scene binds
// it to the spots), and once none is left the upgrade pad appears.

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class CleanMarket : public TutorialStepChecker {
public:
	Engine::Handle<Engine::SceneObject> camMarket;
	int cleanCount = 6;                               // cleanings still needed
	Engine::Handle<Engine::SceneObject> trayPurchase; // shown when done

	// Counts one cleaning, also before the step starts, so spots mopped early still count.
	void CleanDirt() { --cleanCount; }
	void CheckStep() override;

protected:
	void FirstFrame() override;
};
