/*
 * Appends the cooks' show and a wait to the base sequence, so whatever the caller appends next
 * runs after `animationTime`.
 */
#include "game/world/MachineSystem/ChefMachine.h"

using namespace Engine;

Tw::Sequence ChefMachine::Animate() {
	Handle<ChefMachine> self = HandleOf(*this);
	Tw::Sequence seq = Machine::Animate();
	seq.AppendCallback([self] {
		if (ChefMachine* m = self.Get()) m->PlayCooks();
	});
	seq.AppendInterval(animationTime);
	return seq;
}

void ChefMachine::PlayCooks() {
	for (auto& h : chefAnimators)
		if (Animator* a = h.Get()) a->SetTrigger(CookTrigger);
	if (ParticleSystem* p = particle.Get()) {
		// Stopped and cleared before the duration changes, so an earlier run does not carry over
		// into this one.
		p->Stop(true);
		p->Clear(true);
		p->main.duration = animationTime;
		p->Play();
	}
}
