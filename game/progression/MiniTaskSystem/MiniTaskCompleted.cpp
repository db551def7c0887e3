/*
 * Asks the chain once, at the first frame, whether the watched task is already behind its index,
 * and listens for completions only if it is not.
 */
#include "game/progression/MiniTaskSystem/MiniTaskCompleted.h"

#include "engine/tween/Tweens.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"

void MiniTaskCompleted::Start() {
	MiniTaskSystem& system = MiniTaskSystem::Instance();
	if (system.IsCompleted(index)) {
		OnAlreadyCompleted.Invoke();
		return;
	}
	system.OnMiniTaskComplete.AddListener(Engine::Handle<MiniTaskCompleted>(this),
	                                      &MiniTaskCompleted::OnTaskCompleted);
}

void MiniTaskCompleted::OnTaskCompleted(int taskIndex) {
	if (taskIndex != index) return;
	if (delay <= 0.0f) {
		OnCompleted.Invoke();
		return;
	}
	Engine::Handle<MiniTaskCompleted> self(this);
	// The handle is checked again when the delay ends, so a watcher destroyed meanwhile raises
	// nothing.
	Engine::Tw::DelayedCall(delay, [self] {
		if (auto* watcher = self.Get()) watcher->OnCompleted.Invoke();
	}).SetTarget(Engine::AnyHandle(self));
}
