#pragma once
// A constant spin about an axis of its own (a sign, a fan), stepped with physics.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Rotator : public Engine::Component {
public:
	Engine::Vec3 axis = Engine::Vec3::Up(); // local
	float speed = 0.0f;                     // degrees a second

protected:
	void FixedUpdate(float stepTime) override;
};
