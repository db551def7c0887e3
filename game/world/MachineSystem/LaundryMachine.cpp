/*
 * Builds a fixed wait with the shake inserted at time 0, so both run side by side.
 */
#include "game/world/MachineSystem/LaundryMachine.h"

#include "engine/tween/TransformTweens.h"

Engine::Tw::Sequence LaundryMachine::Animate() {
	Engine::Tw::Sequence seq = Engine::Tw::NewSequence();
	seq.AppendInterval(WashSeconds);
	seq.Insert(0.0f, Engine::Tw::DOShakeScale(GetTransform(), WashSeconds, 0.3f, 3, 90.0f, true));
	return seq;
}
