/*
 * Drives the character in the physics step: FixedUpdate reads the stick and hands over to Stop or
 * Move. Those two share the `stopped` flag, so the movement events fire on a change and not on
 * every step. The walking speed is cached at start and after each upgrade event, while the boost
 * and grass factors are applied per step.
 */
#include "game/world/JoystickContoller/JoystickController.h"

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/world/PlayerSeams.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

Vec3 JoystickMove(Vec2 stick, Vec3 cameraForward) {
	Vec3 flat{cameraForward.x, 0, cameraForward.z};
	// A camera looking straight down has no flat heading, so the yaw falls back to 0 and the stick
	// follows the world axes. With the camera facing +X, a stick pushed up (0, 1) moves the
	// character along +X.
	float yaw = flat.SqrMagnitude() > 0 ? SignedAngle(Vec3::Forward(), flat, Vec3::Up()) : 0.0f;
	return Quat::AngleAxis(yaw, Vec3::Up()) * Vec3{stick.x, 0, stick.y};
}

void JoystickController::Start() {
	if (animator.IsNull())
		if (auto* a = Object().GetComponentInChildren<Animator>()) animator = HandleOf(*a);
	if (mainCam.IsNull())
		if (Camera* cam = Camera::Main()) mainCam = HandleOf(cam->GetTransform());
	CalculateSpeed();
}

void JoystickController::OnEnable() {
	EventManager::StartListening(OnUpgradeEvent, *this, &JoystickController::OnUpgrade);
}

void JoystickController::OnDisable() {
	EventManager::StopListening(OnUpgradeEvent, *this, &JoystickController::OnUpgrade);
}

void JoystickController::OnUpgrade(TamrokGame::UpgradeSystem::Upgrade&) {
	CalculateSpeed();
}

void JoystickController::CalculateSpeed() {
	currentSpeed = speedUpgrade ? speedUpgrade->Evaluate(speed, maxSpeed) : speed;
}

Vec2 JoystickController::StickDirection() const {
	auto* s = stick.Get();
	return s ? s->Direction() : Vec2{};
}

bool JoystickController::IsStationary() const {
	return StickDirection().SqrMagnitude() < StationaryEpsilon;
}

void JoystickController::OnGrass() {
	grassMultiplier = GrassSlowdown;
	// Each call restarts the full time instead of adding to it.
	timer = GrassSlowSeconds;
	if (auto* sound = FindFirstObjectOfType<IMowerSound>()) sound->PlaySound();
}

void JoystickController::FixedUpdate(float stepTime) {
	// Comes before the lock check, so a slow-down also runs out while the character is locked.
	RunSlowdownTimer(stepTime);
	if (locked) return;
	Vec2 s = StickDirection();
	direction = {s.x, 0, s.y};
	if (IsStationary()) {
		Stop();
		return;
	}
	Move(stepTime);
}

void JoystickController::RunSlowdownTimer(float stepTime) {
	timer -= stepTime;
	// Passes once per expiry: 0.01 s left minus a 0.02 s step gives −0.01 and ends the slow-down.
	// The parked −99 then keeps the rest from running until OnGrass sets the timer again.
	if (timer < -10.0f || timer > 0.0f) return;
	grassMultiplier = 1.0f;
	timer = -99.0f;
	if (auto* sound = FindFirstObjectOfType<IMowerSound>()) sound->StopSound();
}

void JoystickController::Stop() {
	if (stopped) return;
	stopped = true;
	onMovementStopped.Invoke();
	if (auto* a = animator.Get()) a->SetBool("Moving", false);
}

void JoystickController::Move(float stepTime) {
	Animator* a = animator.Get();
	if (a) a->SetFloat("Speed", speedCurve.Evaluate(direction.Magnitude()) * speed * 0.25f);
	if (stopped) {
		stopped = false;
		onMovementStarted.Invoke();
		if (a) a->SetBool("Moving", true);
	}
	Transform* cam = mainCam.Get();
	Vec3 move = JoystickMove({direction.x, direction.z}, cam ? cam->Forward() : Vec3::Forward());
	Transform& t = GetTransform();
	// The move has a direction here, because FixedUpdate sends a centred stick to Stop instead.
	Quat facing = Quat::LookRotation(move);
	t.SetRotation(shouldSmoothTurns ? Slerp(t.Rotation(), facing, stepTime * turnSpeed) : facing);
	// The length of `move` is the tilt, so a half-tilted stick at speed 7.5 walks 3.75 units per
	// second with both factors at 1.
	Vec3 step = move * (stepTime * currentSpeed * boostMultiplier * grassMultiplier);
	t.SetPosition(t.Position() + Vec3{step.x, 0, step.z});
}
