/*
 * Turns collider events into timed moves: entry stores the stack, each stay step asks CanMove
 * before passing time to CountStep, and exit forgets the stack. Derived zones own their timers and
 * can advance them with the two static helpers.
 */
#include "game/world/ArcadeIdleTriggers/PlayerZone.h"

#include "engine/util/Log.h"
#include "game/world/Player.h"

Stackpack* PlayerStackOf(Engine::Collider& other) {
	if (!other.CompareTag(Player::PlayerTag)) return nullptr;
	Player* player = other.GetComponent<Player>();
	return player ? player->stackpack.Get() : nullptr;
}

void PlayerZone::OnTriggerEnter(Engine::Collider& other) {
	if (!other.CompareTag(Player::PlayerTag)) return;
	if (Stackpack* stack = PlayerStackOf(other)) stackpack = Engine::HandleOf(*stack);
	OnPlayerEntered();
}

void PlayerZone::OnTriggerStay(Engine::Collider& other, float stepTime) {
	if (!other.CompareTag(Player::PlayerTag)) return;
	Stackpack* stack = stackpack.Get();
	if (stack && CanMove(*stack)) CountStep(*stack, stepTime);
}

void PlayerZone::OnTriggerExit(Engine::Collider& other) {
	if (!other.CompareTag(Player::PlayerTag)) return;
	ForgetStack();
	OnPlayerExited();
}

void PlayerZone::ForgetStack() {
	// Must come before the handle is cleared, while the stack can still be reached.
	if (Stackpack* stack = stackpack.Get()) stack->RebuildLayout();
	stackpack = {};
	Engine::Log::Info(ExitLine);
}

bool PlayerZone::Accumulate(float& timer, float stepTime, float period) {
	timer += stepTime;
	// The timer must exceed the period: at exactly 0.2 of 0.2 it waits another step. The excess is
	// dropped, not carried over.
	if (timer <= period) return false;
	timer = 0.0f;
	return true;
}

bool PlayerZone::CountDown(float& timer, float stepTime, float period) {
	timer -= stepTime;
	if (timer > 0.0f) return false;
	// A timer that starts at 0 is due on its first step.
	timer = period;
	return true;
}
