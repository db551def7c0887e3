/*
 * Keeps one delayed call per showing; it holds a handle, so an object destroyed meanwhile is
 * skipped.
 */
#include "game/presentation/Effects/AutoDisabler.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

void AutoDisabler::OnEnable() {
	pending.Kill();
	const Engine::Handle<Engine::SceneObject> self = GetObject().GetHandle();
	pending = Engine::Tw::DelayedCall(delay, [self] {
		if (Engine::SceneObject* o = self.Get()) o->SetActive(false);
	});
}

void AutoDisabler::OnDisable() {
	pending.Kill();
}
