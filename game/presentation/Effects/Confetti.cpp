/*
 * Ties Play to the event between OnEnable and OnDisable; both calls must name the same event,
 * object and method to match.
 */
#include "game/presentation/Effects/Confetti.h"

#include "game/framework/EventSystem/EventManager.h"

using TamrokGame::EventSystem::EventManager;

void Confetti::OnEnable() {
	EventManager::StartListening(OnConfetti, *this, &Confetti::Play);
}

void Confetti::OnDisable() {
	EventManager::StopListening(OnConfetti, *this, &Confetti::Play);
}

void Confetti::Play() {
	for (const auto& p : particles)
		if (Engine::ParticleSystem* system = p.Get()) system->Play();
}
