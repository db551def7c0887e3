/*
 * Uses a tween as the countdown: entry starts it from the bar's current fill toward 1, and its
 * completion raises the event. The tween is keyed to this component, which is how Stop finds and
 * kills it.
 */
#include "game/world/ArcadeIdleTriggers/FilledBarTrigger.h"

#include "engine/tween/Tweens.h"
#include "game/world/Player.h"

using namespace Engine;

float FilledBarTrigger::Fill() const {
	auto* image = bar.Get();
	// Reading 0 without a bar lets the countdown run all the same.
	return image ? image->FillAmount() : 0.0f;
}

void FilledBarTrigger::SetFill(float value) const {
	if (auto* image = bar.Get()) image->SetFillAmount(value);
}

void FilledBarTrigger::OnTriggerEnter(Collider& other) {
	if (!other.CompareTag(Player::PlayerTag)) return;
	OnZoneEnter.Invoke();
	Handle<FilledBarTrigger> self = HandleOf(*this);
	Tw::To<float>(
	    AnyHandle(self), [self] { return self.Get() ? self.Get()->Fill() : 0.0f; },
	    [self](float v) {
		    if (auto* z = self.Get()) z->SetFill(v);
	    },
	    1.0f, time)
	    .SetEase(Tw::Ease::Linear)
	    .OnComplete([self] {
		    if (auto* z = self.Get()) {
			    // Emptied first, so listeners of the completion already find the bar at 0.
			    z->SetFill(0.0f);
			    z->OnBarCompleted.Invoke();
		    }
	    });
}

void FilledBarTrigger::OnTriggerExit(Collider& other) {
	if (other.CompareTag(Player::PlayerTag)) Stop();
}

void FilledBarTrigger::Stop() {
	// The fill tween targets the zone itself, so a zone without a bar still stops its countdown.
	Tw::Kill(AnyHandle(HandleOf(*this)));
	SetFill(0.0f);
	// Raised by a direct call to Stop as well as by the player leaving.
	OnZoneExit.Invoke();
}
