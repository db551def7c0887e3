#pragma once
// The washing machine: shakes for 5 s before the clean laundry appears; `animationTime` plays no
// part. It is the station of the "WashLaundry" task: the guest counts the step when the clean
// laundry it washed comes back.

#include <string_view>

#include "game/progression/MiniTaskSystem/MiniTaskStation.h"
#include "game/world/MachineSystem/Machine.h"

class LaundryMachine : public Machine, public IMiniTaskStation {
public:
	static constexpr float WashSeconds = 5.0f;
	static constexpr std::string_view WashLaundryStep = "WashLaundry";

	bool SendsMiniTaskStep(std::string_view key) const override { return key == WashLaundryStep; }

	Engine::Tw::Sequence Animate() override;
};
