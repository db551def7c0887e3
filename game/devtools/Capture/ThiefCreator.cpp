/*
 * Spawns a thief at the car, grows it into place and later shrinks it back, leaving the motion to
 * tweens. Create stores the new thief in current, which SendBack and the look-at in Update both
 * read. Both directions need thiefCar and only log without it.
 */
#include "game/devtools/Capture/ThiefCreator.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/devtools/Capture/CameraControlCpi.h"
#include "game/devtools/Capture/CpiCarAnimation.h"
#include "game/world/Player.h"

void ThiefCreator::Start() {
	if (Player* found = Engine::FindFirstObjectOfType<Player>()) player = Engine::HandleOf(*found);
}

void ThiefCreator::Update(float) {
	if (Engine::Input::GetKeyDown(Engine::Key::W)) Create(StagedScale);
	// The cut is scheduled only if a return really started. CutDelay is twice PopTime, which
	// leaves time for the shrink to end first.
	if (Engine::Input::GetKeyDown(Engine::Key::E) && SendBack())
		Engine::Tw::DelayedCall(CutDelay, [] {
			if (auto* cam = Engine::FindFirstObjectOfType<CameraControlCpi>()) cam->ChangeCam();
			if (auto* car = Engine::FindFirstObjectOfType<CpiCarAnimation>()) car->GoCar();
		});
	Engine::SceneObject* thief = current.Get();
	if (thief && player.Get()) thief->GetTransform().LookAt(player->GetTransform());
}

void ThiefCreator::SpawnThief() {
	Create(1.0f);
}

void ThiefCreator::GetInThief() {
	SendBack();
}

void ThiefCreator::Create(float scale) {
	const Engine::Transform* car = thiefCar.Get();
	if (!car || !thiefTemplate.IsValid()) {
		Engine::Log::Info("ThiefCreator: no car or thief to stage");
		return;
	}
	Engine::Handle<Engine::SceneObject> thief =
	    Engine::Instantiate(thiefTemplate, car->Position(), GetTransform().Rotation(), &GetTransform());
	if (!thief) return;
	Engine::Transform& t = thief->GetTransform();
	// Scaled down before the tween starts, so that the thief grows from nothing.
	t.SetLocalScale({});
	Engine::Tw::DOScale(t, scale, PopTime);
	// It spawned at the car's position as a child of this object, so local zero is this object's
	// own place.
	Engine::Tw::DOLocalMove(t, {}, PopTime);
	current = thief;
}

bool ThiefCreator::SendBack() {
	Engine::SceneObject* thief = current.Get();
	const Engine::Transform* car = thiefCar.Get();
	if (!thief || !car) {
		Engine::Log::Info("ThiefCreator: no thief to send back to the car");
		return false;
	}
	// The thief is shrunk but not destroyed, so current still refers to it afterwards.
	Engine::Tw::DOScale(thief->GetTransform(), 0.0f, PopTime);
	Engine::Tw::DOMove(thief->GetTransform(), car->Position(), PopTime);
	return true;
}
