#pragma once
// F3 switches the device's internet on and off while the game runs, for trying the offline gate
// without pulling a cable; --offline starts with it off.

#include "engine/core/Runtime.h"

class ConnectivityToggle : public Engine::RuntimeSystem {
public:
	void Update(float dt) override;
};
