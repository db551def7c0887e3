#pragma once
// The washing machine: shakes for 5 s before the clean laundry appears; `animationTime` plays no
// part.

#include "game/world/MachineSystem/Machine.h"

class LaundryMachine : public Machine {
public:
	static constexpr float WashSeconds = 5.0f;

	Engine::Tw::Sequence Animate() override;
};
