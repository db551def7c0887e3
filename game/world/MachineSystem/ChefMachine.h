#pragma once
// The cooking station: the cooks play "Cook" and the stove's particles run for `animationTime`
// before the meal appears.

#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "game/world/MachineSystem/Machine.h"

class ChefMachine : public Machine {
public:
	static constexpr std::string_view CookTrigger = "Cook";

	std::vector<Engine::Handle<Engine::Animator>> chefAnimators; // inspector
	Engine::Handle<Engine::ParticleSystem> particle;             // inspector; optional

	Engine::Tw::Sequence Animate() override;

private:
	void PlayCooks();
};
