#pragma once
// A dust puff under a walking character's foot: the walk's animation event "OnStep" emits one
// particle at this component's position.

#include <string_view>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class StepParticle : public Engine::Component {
public:
	static constexpr std::string_view OnStepMessage = "OnStep";

	Engine::Handle<Engine::ParticleSystem> stepParticle; // inspector

	void OnStep();

	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG(OnStepMessage, &StepParticle::OnStep))
};
