#pragma once
// The arrow over the player that turns toward the step's target, about the vertical axis only, so
// it stays level however high or low the target stands.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/world/PlayerSeams.h"

class TutorialArrow : public Engine::Component, public ITutorialArrow {
public:
	Engine::Handle<Engine::Transform> target; // optional

	void SetTarget(Engine::Transform& t) override;

protected:
	void Update(float deltaTime) override;
};
