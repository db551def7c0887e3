/*
 * Passes the position with the emit call itself; without a live particle system a step does
 * nothing.
 */
#include "game/presentation/Effects/StepParticle.h"

#include "engine/core/Transform.h"

void StepParticle::OnStep() {
	Engine::ParticleSystem* system = stepParticle.Get();
	if (!system) return;
	Engine::ParticleSystem::EmitParams at;
	at.position = GetTransform().Position();
	system->Emit(at, 1);
}
