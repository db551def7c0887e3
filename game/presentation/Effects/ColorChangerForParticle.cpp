/*
 * Gathers the particle systems once, in Awake, so a system added below the object later is not
 * reached by SetColor.
 */
#include "game/presentation/Effects/ColorChangerForParticle.h"

#include "engine/core/SceneObject.h"

void ColorChangerForParticle::Awake() {
	for (Engine::ParticleSystem* p : GetObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
		particleSystems.push_back(Engine::HandleOf(*p));
}

void ColorChangerForParticle::SetColor(Engine::Color color) {
	for (const auto& p : particleSystems)
		if (Engine::ParticleSystem* system = p.Get()) system->main.startColor = color;
}
