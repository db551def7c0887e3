#pragma once
// A radial gauge: setting Value eases the image's fill toward it over 0.25 s. Bound by scenes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class CircleSlider : public Engine::Component {
public:
	static constexpr float FillSeconds = 0.25f;

	Engine::Handle<Engine::Ui::Image> image; // inspector: a radially filled image

	float Value() const { return value; }
	void SetValue(float v);   // stores it and calls SetFill
	void SetFill(float fill); // replaces a running fill tween
	void Reset();             // value and fill to 0 at once

private:
	float value = 0.0f;
	Engine::Tw::Tween lerpTween;
};
