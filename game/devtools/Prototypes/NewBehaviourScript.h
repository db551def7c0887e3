#pragma once
// An empty component left from a prototype scene.

#include "engine/core/Component.h"

class NewBehaviourScript : public Engine::Component {
protected:
	void Start() override {}
	void Update(float) override {}
};
