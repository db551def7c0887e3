#pragma once
// Step: fill the hands with dirty linen at the crate. The arrow points at the crate; done once the
// player's carried stack is full.

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class BuyClothes : public TutorialStepChecker {
public:
	Engine::Handle<Engine::SceneObject> box; // the linen crate

	void CheckStep() override;

protected:
	void FirstFrame() override;
};
