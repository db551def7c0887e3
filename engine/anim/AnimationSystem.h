#pragma once
// Updates the runtime's animators and particle systems, after every LateUpdate, on scaled time, in
// creation order. Only active and enabled ones run; a hidden one is skipped, not forgotten. Owns
// the generator particle directions come from: seeded from the runtime's seed on a stream of its
// own, so effects never shift the draws the game itself makes.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/util/Rng.h"

namespace Engine {

class Animator;
class ParticleSystem;

class AnimationSystem : public RuntimeSystem {
public:
	AnimationSystem();
	static AnimationSystem& Current(); // of the current runtime

	void Register(Animator& animator);        // from Awake
	void Register(ParticleSystem& particles); // from Awake
	Rng& Random() { return rng; }

	void LateUpdate(float dt) override;

private:
	static constexpr uint64_t ParticleStream = 0x5eed0fe11ec75ull;

	std::vector<Handle<Animator>> animators;
	std::vector<Handle<ParticleSystem>> particleSystems;
	Rng rng;
};

} // namespace Engine
