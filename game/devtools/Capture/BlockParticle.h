#pragma once
// A block's particle effect, kept with the scene data; nothing plays it.

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Handle.h"

struct BlockParticle {
	Engine::Handle<Engine::ParticleSystem> particle;
};
