#pragma once
// An endless bob: from its first frame the object sinks `yRange` and rises back, evenly, one leg
// every `tweenSpeed` seconds (a pointer over something to take).

#include "engine/core/Component.h"

class UpDownMover : public Engine::Component {
public:
	float yRange = 2.0f;     // metres
	float tweenSpeed = 0.2f; // seconds per leg, > 0

protected:
	void Start() override;
};
