#pragma once
// Plays a cooking station's animation once when the scene starts, so the cooks look busy before any
// meal is ordered; nothing is consumed.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/world/MachineSystem/ChefMachine.h"

class AutoCook : public Engine::Component {
public:
	Engine::Handle<ChefMachine> chefMachine; // inspector

protected:
	void Start() override {
		if (ChefMachine* m = chefMachine.Get()) m->Animate();
	}
};
