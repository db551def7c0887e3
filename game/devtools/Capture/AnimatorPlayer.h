#pragma once
// A recording switch for an animator: A toggles it, S stops it.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AnimatorPlayer : public Engine::Component {
public:
	Engine::Handle<Engine::Animator> animator;

protected:
	void Update(float dt) override;
};
