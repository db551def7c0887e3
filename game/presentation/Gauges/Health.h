#pragma once
// A health value with depleted and replenished events. It starts full at its first frame; hits
// are ignored once depleted until something heals it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Health : public Engine::Component {
public:
	float health = 100.0f;
	float maxHealth = 100.0f;
	Engine::Event<> OnDepleted;
	Engine::Event<> OnReplenished; // healing past the maximum; reaching it exactly raises nothing
	bool isDepleted = false;

	void Decrease(float amount);
	void Increase(float amount); // always clears the depleted mark
	void OnHealthDepleted() { OnDepleted.Invoke(); }
	void OnHealthReplenished() { OnReplenished.Invoke(); }

protected:
	void Start() override { health = maxHealth; }
};
