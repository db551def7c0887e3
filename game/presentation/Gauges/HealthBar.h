#pragma once
// A slider view of a health value. The slider's maximum is written before its value, so a value
// above the old maximum is not clipped to it: Init(100) then Value 1 shows 1 %.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"

class HealthBar : public Engine::Component {
public:
	Engine::Handle<Engine::Ui::Slider> slider; // inspector, optional
	float maxValue = 1.0f;

	float Value() const { return value; }
	void SetValue(float v);
	void Init(float health); // the maximum and the value both become `health`

private:
	float value = 0.0f;
};
