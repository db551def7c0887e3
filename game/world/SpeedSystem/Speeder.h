#pragma once
// The timed speed boost: Boost() raises the speed to boostedSpeed for boostDuration seconds of
// unscaled time (a boost during a boost runs a full duration from the latest call) and announces
// each change as "OnSpeedChanged" with the new speed. The scene binds the announcement to what
// moves faster.

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

class Speeder : public TamrokGame::Singleton::SingletonBehaviour<Speeder> {
public:
	static constexpr std::string_view SpeedChangedEvent = "OnSpeedChanged";

	// Inspector, in the scene's order.
	float startSpeed = 1.0f;
	float boostedSpeed = 2.0f;
	float boostDuration = 1.0f; // seconds, unscaled
	Engine::Handle<Engine::SceneObject> speedBoostEffect;
	float currentSpeed = 1.0f;

	static float Speed();
	void Boost();

protected:
	void Start() override;

private:
	void EndBoost();
	Engine::Tw::Tween tween; // the pending end of the boost
};
