/*
 * The value is stored even without a slider, so Value() still reports it.
 */
#include "game/presentation/Gauges/HealthBar.h"

void HealthBar::SetValue(float v) {
	value = v;
	Engine::Ui::Slider* s = slider.Get();
	if (!s) return;
	s->maxValue = maxValue;
	s->SetValue(value);
}

void HealthBar::Init(float health) {
	maxValue = health;
	SetValue(health);
}
