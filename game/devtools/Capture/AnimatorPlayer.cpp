/*
 * Polls two keys and leaves the animator alone unless one was just pressed.
 */
#include "game/devtools/Capture/AnimatorPlayer.h"

#include "engine/input/Input.h"
#include "engine/util/Log.h"

void AnimatorPlayer::Update(float) {
	const bool toggle = Engine::Input::GetKeyDown(Engine::Key::A),
	           stop = Engine::Input::GetKeyDown(Engine::Key::S);
	if (!toggle && !stop) return;
	Engine::Animator* a = animator.Get();
	if (!a) {
		Engine::Log::Info("AnimatorPlayer: no animator to switch");
		return;
	}
	if (toggle) a->SetEnabled(!a->Enabled());
	// Comes after the toggle, so A and S in the same frame leave it off.
	if (stop) a->SetEnabled(false);
}
