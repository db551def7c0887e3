/*
 * Runs a timed theft from trigger callbacks. Entering stores the player and starts the stealing,
 * staying adds to time and the ring, and reaching timer pays out through Complete; leaving or
 * PlayerSmashed ends the attempt early. Zone and canvas sizes change by short tweens, while the
 * ring is set directly.
 */
#include "game/guests/PoliceSystem/CarThiefTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/world/Player.h"

using namespace Engine;

void CarThiefTrigger::Start() {
	// Remembers the authored size, which ActivateTrigger(true) grows the zone back to after a
	// shrink to zero.
	firstScale = GetTransform().LocalScale();
	SetRing(0.0f);
}

void CarThiefTrigger::ActivateTrigger(bool activate) {
	Tw::DOScale(GetTransform(), activate ? firstScale : Vec3::Zero(), ScaleSeconds);
}

void CarThiefTrigger::OnTriggerEnter(Collider& other) {
	if (!other.CompareTag(Player::PlayerTag)) return;
	if (auto* entered = other.GetObject().GetComponent<Player>()) player = HandleOf(*entered);
	Player* thief = player.Get();
	if (!thief) return;
	OnStealingStarted.Invoke();
	ScaleCanvas(CanvasGrowth);
	thief->StartStealing();
	thief->carThiefTrigger = Handle<Component>(this);
}

void CarThiefTrigger::OnTriggerStay(Collider& other, float stepTime) {
	if (!other.CompareTag(Player::PlayerTag) || !player.Get()) return;
	// With timer at 2 and 1.5 seconds gathered the ring stands at 0.75; the step that brings time
	// to 2 completes the theft.
	time += stepTime;
	SetRing(time / timer);
	if (time >= timer) Complete();
}

void CarThiefTrigger::OnTriggerExit(Collider& other) {
	if (!other.CompareTag(Player::PlayerTag)) return;
	Player* thief = player.Get();
	if (!thief) return;
	OnStealingStopped.Invoke();
	ScaleCanvas(1.0f);
	thief->StopStealing();
}

void CarThiefTrigger::Complete() {
	// Zeroed first, so a stay step that arrives while the zone is still shrinking counts from the
	// start instead of paying again at once.
	time = 0.0f;
	SetRing(0.0f);
	ShrinkAway();
	OnStealingCompleted.Invoke();
	if (Player* thief = player.Get()) thief->OnStealingCompleted();
	if (auto* popper = MoneyPopper::TryInstance())
		popper->Spawn(RewardTokens, RewardMoney, {}, RewardScatter);
	if (auto* tasks = MiniTaskSystem::TryInstance()) tasks->IncreaseStep(StealTask);
	Haptics::Play(HapticPreset::LightImpact);
}

// Pays nothing and leaves time and the ring as they are. The player's flag and animator bool are
// cleared here directly, before the stopped and prevented events go out in that order.
void CarThiefTrigger::PlayerSmashed() {
	ShrinkAway();
	if (Player* thief = player.Get()) {
		thief->isStealing = false;
		if (Animator* animator = thief->animator.Get()) animator->SetBool("Steal", false);
	}
	OnStealingStopped.Invoke();
	OnStealingPrevented.Invoke();
	Haptics::Play(HapticPreset::Failure);
}

void CarThiefTrigger::ShrinkAway() {
	Tw::DOScale(GetTransform(), 0.0f, ScaleSeconds);
	if (Transform* canvas = interactionCanvas.Get()) Tw::DOScale(*canvas, 0.0f, ScaleSeconds);
}

void CarThiefTrigger::SetRing(float fill) const {
	if (Ui::Image* ring = image.Get()) ring->SetFillAmount(fill);
}

void CarThiefTrigger::ScaleCanvas(float factor) const {
	// Scales from the stored size, not the current one, so repeated entries do not compound: a
	// base of 1 goes to 1.25 and back to 1.
	if (Transform* canvas = interactionCanvas.Get())
		Tw::DOScale(*canvas, interactionCanvasScale * factor, ScaleSeconds);
}
