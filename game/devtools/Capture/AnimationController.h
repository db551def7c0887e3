#pragma once
// Switches a staged character between its walk and idle loops by name.

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AnimationController : public Engine::Component {
public:
	Engine::Handle<Engine::Animator> animator;

	void SetAnim(std::string_view animName);
};
