#pragma once
// Sends a particle effect back to its pool once its particles have all died. Its particle system
// must have the Callback stop action, which sends "OnParticleSystemStopped".

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"

class AutoPooler : public Engine::Component {
public:
	void OnParticleSystemStopped();

	ENGINE_MESSAGES(Engine::Component,
	                ENGINE_MSG(Engine::ParticleSystem::StoppedMessage, &AutoPooler::OnParticleSystemStopped))
};
