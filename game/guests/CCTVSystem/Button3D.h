#pragma once
// A 3D push button: a quick press down along its up direction and back, only while pushable.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Button3D : public Engine::Component {
public:
	static constexpr float PressSeconds = 0.1f; // each way

	float pushDistance = 0.1f;
	bool pushable = true;
	Engine::Vec3 initialPosition; // world, taken at the first frame

	void Push();

protected:
	void Start() override;
};
