#pragma once
// A burst of confetti over the site: while enabled it plays its particle systems each time
// "OnConfetti" is raised (every finished purchase).

#include <string_view>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Confetti : public Engine::Component {
public:
	static constexpr std::string_view OnConfetti = "OnConfetti";

	std::vector<Engine::Handle<Engine::ParticleSystem>> particles; // inspector; gone ones are skipped

	void Play();

protected:
	void OnEnable() override;
	void OnDisable() override;
};
