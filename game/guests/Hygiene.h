#pragma once
// A hygiene meter that runs down by itself: every physics step it falls by hygieneDecreaseRate
// per second, within 0 and 100. Falling to 30 or below makes it dirty (OnHygieneLow); topping it
// up above 30 again makes it clean (OnHygieneReplenished). Each event fires once per crossing.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Hygiene : public Engine::Component {
public:
	static constexpr float MaxHygiene = 100.0f;
	static constexpr float LowHygiene = 30.0f; // at or below: dirty; above: clean again

	// Inspector, in the scene's order.
	float hygiene = 100.0f;           // 0..100
	float hygieneDecreaseRate = 0.5f; // per second, >= 0
	Engine::Event<> OnHygieneLow;
	Engine::Event<> OnHygieneReplenished;

	bool IsDirty() const { return isDirty; }
	// Adds `amount` (kept within 0 and 100); clears the dirt when it lifts the meter above 30.
	void IncreaseHygiene(float amount);

protected:
	void FixedUpdate(float stepTime) override;

private:
	bool isDirty = false;
};
