#pragma once
// Walks and turns the character every physics step from the on-screen stick, relative to the
// camera's heading, at a speed raised by the walking-speed upgrade. The transform is set directly;
// the body only lets walls push the character back.

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/input/Joystick.h"
#include "engine/util/Curve.h"

namespace TamrokGame::UpgradeSystem {
class Upgrade;
}
class Player;

class JoystickController : public Engine::Component {
public:
	static constexpr std::string_view OnUpgradeEvent = "OnUpgrade";
	static constexpr float StationaryEpsilon = 1e-10f; // squared stick length below which it is centred
	static constexpr float GrassSlowdown = 0.75f;
	static constexpr float GrassSlowSeconds = 0.5f;

	Engine::Handle<Player> player;                              // inspector; not read
	TamrokGame::UpgradeSystem::Upgrade* speedUpgrade = nullptr; // inspector; optional
	Engine::Handle<Engine::Joystick> stick;                     // inspector: each axis −1..1
	float speed = 7.5f;                                         // units per second at upgrade level 1
	float maxSpeed = 10.0f;  // units per second at the upgrade's maximum level
	float turnSpeed = 10.0f; // slerp factor per second for smooth turns
	bool shouldSmoothTurns = false;
	Engine::AnimationCurve speedCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1); // tilt → animation speed
	Engine::Event<> onMovementStarted;
	Engine::Event<> onMovementStopped;
	Engine::Handle<Engine::Animator> animator; // found on the object or its children at start
	bool locked = false;                       // inspector only: while true the character stays put
	Engine::Handle<Engine::Transform> mainCam; // the main camera, found at start when unset
	float boostMultiplier = 1.0f;
	float grassMultiplier = 1.0f;

	bool IsStationary() const;
	void CalculateSpeed();
	void OnUpgrade(TamrokGame::UpgradeSystem::Upgrade& upgrade);
	void OnGrass(); // each cut blade: slower for 0.5 s, mower sound on
	void SetGrassMultiplier(float multiplier) { grassMultiplier = multiplier; }
	void SetBoostMultiplier(float multiplier) { boostMultiplier = multiplier; }

	float CurrentSpeed() const { return currentSpeed; }
	Engine::Vec3 Direction() const { return direction; }

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;
	void FixedUpdate(float stepTime) override;

private:
	Engine::Vec2 StickDirection() const;
	void RunSlowdownTimer(float stepTime);
	void Stop();
	void Move(float stepTime);

	bool stopped = false;
	Engine::Vec3 direction;
	float currentSpeed = 7.5f;
	// Seconds left of the mowing slow-down. Starts at 2 and ends parked at −99, so the first expiry
	// 2 s after start also runs once, as the mower code expects.
	float timer = 2.0f;
};

// The move for one step with no scene: the stick on the ground plane turned by the camera's flat
// heading about the vertical axis; its length stays the stick's tilt.
Engine::Vec3 JoystickMove(Engine::Vec2 stick, Engine::Vec3 cameraForward);
