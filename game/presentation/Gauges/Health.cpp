/*
 * Decrease stops at 0 and Increase at maxHealth: healing 20 at 90 of 100 leaves 100 and raises
 * OnReplenished.
 */
#include "game/presentation/Gauges/Health.h"

void Health::Decrease(float amount) {
	if (isDepleted) return;
	health -= amount;
	if (health > 0.0f) return;
	health = 0.0f;
	OnDepleted.Invoke();
	isDepleted = true;
}

void Health::Increase(float amount) {
	health += amount;
	if (health > maxHealth) {
		health = maxHealth;
		OnReplenished.Invoke();
	}
	isDepleted = false;
}
