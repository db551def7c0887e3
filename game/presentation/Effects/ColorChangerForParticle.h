#pragma once
// Recolours every particle system on its object and below (a puff in the colour of what made it).

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class ColorChangerForParticle : public Engine::Component {
public:
	std::vector<Engine::Handle<Engine::ParticleSystem>> particleSystems; // taken when created

	void SetColor(Engine::Color color); // the start colour of each

protected:
	void Awake() override;
};
