#pragma once
// The staged getaway car: Q wakes its animator, R (or GoCar) drives it off; its animation events
// set off the crash smoke and bring the thief out.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"

class CpiCarAnimation : public Engine::Component {
public:
	static constexpr std::string_view GoCarState = "GoCar";

	Engine::Handle<Engine::Animator> animator;
	Engine::Handle<Engine::SceneObject> crashParticle;

	void GoCar();
	void CarCrashed(); // animation event
	void CarCame();    // animation event

	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG("CarCrashed", &CpiCarAnimation::CarCrashed),
	                ENGINE_MSG("CarCame", &CpiCarAnimation::CarCame))

protected:
	void Update(float dt) override;
};
