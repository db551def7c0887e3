/*
 * Clears both loop flags before setting the named one, so the previous loop does not stay on.
 */
#include "game/devtools/Capture/AnimationController.h"

void AnimationController::SetAnim(std::string_view animName) {
	Engine::Animator* a = animator.Get();
	if (!a) return;
	a->SetBool("Walk", false);
	a->SetBool("Idle", false);
	a->SetBool(animName, true);
}
