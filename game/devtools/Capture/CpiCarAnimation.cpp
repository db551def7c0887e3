/*
 * Keys enable the car's animator or start its drive state, and messages received by name set off
 * the smoke and the thief. A step whose target is missing is skipped, with a log line for the
 * animator ones.
 */
#include "game/devtools/Capture/CpiCarAnimation.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/util/Log.h"
#include "game/devtools/Capture/ThiefCreator.h"

void CpiCarAnimation::Update(float) {
	if (Engine::Input::GetKeyDown(Engine::Key::Q)) {
		if (auto* a = animator.Get())
			a->SetEnabled(true);
		else
			Engine::Log::Info("CpiCarAnimation: no animator to wake");
	}
	if (Engine::Input::GetKeyDown(Engine::Key::R)) GoCar();
}

void CpiCarAnimation::GoCar() {
	Engine::Animator* a = animator.Get();
	if (!a) {
		Engine::Log::Info("CpiCarAnimation: no animator to drive the car");
		return;
	}
	a->Play(GoCarState);
}

void CpiCarAnimation::CarCrashed() {
	if (auto* smoke = crashParticle.Get()) smoke->SetActive(true);
}

void CpiCarAnimation::CarCame() {
	if (auto* creator = Engine::FindFirstObjectOfType<ThiefCreator>()) creator->SpawnThief();
}
