#pragma once
// Developer buttons for trying the economy: add money or gems straight to the save (each raises
// its change event, so the HUD follows).

#include "engine/core/Component.h"

class MoneyCheat : public Engine::Component {
public:
	void AddMoney(int amount);
	void AddGem(int amount);
};
