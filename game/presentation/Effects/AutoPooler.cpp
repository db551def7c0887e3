/*
 * Passes its own object to EffectPool::Release when the particles stop.
 */
#include "game/presentation/Effects/AutoPooler.h"

#include "game/presentation/Effects/EffectPool.h"

void AutoPooler::OnParticleSystemStopped() {
	EffectPool::Release(GetObject());
}
