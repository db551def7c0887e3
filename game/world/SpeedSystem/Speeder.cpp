/*
 * Holds a speed that others can poll through Speed or follow by event. Boost raises it and
 * schedules EndBoost, which puts the start value back.
 */
#include "game/world/SpeedSystem/Speeder.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/EventSystem/EventManager.h"

using TamrokGame::EventSystem::EventManager;

float Speeder::Speed() {
	Speeder* live = TryInstance();
	return live ? live->currentSpeed : 1.0f;
}

void Speeder::Start() {
	currentSpeed = startSpeed;
}

void Speeder::Boost() {
	currentSpeed = boostedSpeed;
	EventManager::TriggerEvent(SpeedChangedEvent, currentSpeed);
	if (auto* effect = speedBoostEffect.Get()) effect->SetActive(true);
	// Drops the end scheduled by an earlier boost. With a duration of 1 s and calls at 0 and 0.6
	// s, the boost ends at 1.6 s; the old timer would have ended it at 1.0 s.
	tween.Kill();
	tween = Engine::Tw::DelayedCall(boostDuration, [self = Engine::HandleOf(*this)] {
		        if (Speeder* s = self.Get()) s->EndBoost();
	        }).SetTarget(Engine::AnyHandle(Engine::HandleOf(*this)));
}

void Speeder::EndBoost() {
	if (auto* effect = speedBoostEffect.Get()) effect->SetActive(false);
	currentSpeed = startSpeed;
	EventManager::TriggerEvent(SpeedChangedEvent, currentSpeed);
}
