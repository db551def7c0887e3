#pragma once
// Swings a held object between its rest pose and point A over half a second, fading the arm rig
// in on the way to A and out on the way back.

#include "engine/anim/Rig.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LerpLayout : public Engine::Component {
public:
	static constexpr float Time = 0.5f;

	Engine::Handle<Engine::Transform> target;
	Engine::Handle<Engine::Transform> pointA;
	Engine::Handle<Engine::Rig> rig;

	void LerpToA();
	void LerpToB();
};
