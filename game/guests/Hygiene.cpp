/*
 * Drains and refills the meter, with isDirty as the latch that keeps an event from firing again
 * until the threshold is crossed the other way.
 */
#include "game/guests/Hygiene.h"

#include <algorithm>

void Hygiene::FixedUpdate(float stepTime) {
	hygiene = std::clamp(hygiene - hygieneDecreaseRate * stepTime, 0.0f, MaxHygiene);
	if (isDirty || hygiene > LowHygiene) return;
	// Set before the event, so a listener that tops the meter up at once finds it dirty and can
	// clear it.
	isDirty = true;
	OnHygieneLow.Invoke();
}

void Hygiene::IncreaseHygiene(float amount) {
	hygiene = std::clamp(hygiene + amount, 0.0f, MaxHygiene);
	if (!isDirty || hygiene <= LowHygiene) return;
	isDirty = false;
	OnHygieneReplenished.Invoke();
}
