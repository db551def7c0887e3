#pragma once
// Hides its own object `delay` seconds of unscaled time after each time it is shown. Hiding it
// earlier cancels that pending hide, so showing it again counts the full delay afresh.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class AutoDisabler : public Engine::Component {
public:
	float delay = 0.0f; // seconds, unscaled, >= 0

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	Engine::Tw::Tween pending;
};
