/*
 * Draws one index in Start and switches each live dish on or off by comparing its position with
 * it.
 */
#include "game/guests/CafeteriaSystem/Meal.h"

#include "engine/core/Random.h"

void Meal::Start() {
	if (meals.empty()) return;
	const int shown = Engine::Random::Range(0, static_cast<int>(meals.size()));
	for (int i = 0; i < static_cast<int>(meals.size()); ++i)
		if (Engine::SceneObject* dish = meals[static_cast<size_t>(i)].Get()) dish->SetActive(i == shown);
}
