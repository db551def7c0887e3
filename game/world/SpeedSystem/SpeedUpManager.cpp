/*
 * Raises a multiplier on taps, lets it sink back in physics steps and shows it on a slider.
 * SpeedUp starts a tween that writes the multiplier and sets delayActive, which makes FixedUpdate
 * return early; a delayed call after the tween clears the flag and the decay takes over. Both
 * sides redraw through UpdateSlider. The pulse sequence is built paused in Start, restarted from
 * the tap tween and paused again by FixedUpdate.
 */
#include "game/world/SpeedSystem/SpeedUpManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

float SpeedUpManager::SpeedUpMultiplier() {
	SpeedUpManager* live = TryInstance();
	// Without a live manager the answer is the neutral factor 1, so callers can multiply by it
	// without a check.
	return live ? live->speedUpMultiplier : 1.0f;
}

void SpeedUpManager::Start() {
	Engine::Ui::RectTransform* icon = image.Get();
	if (!icon) return;
	Engine::Transform& t = icon->GetTransform();
	seq = Engine::Tw::NewSequence();
	seq.Append(Engine::Tw::DOScale(t, 1.3f, 0.15f).SetEase(Engine::Tw::Ease::InOutQuad))
	    .Append(Engine::Tw::DOScale(t, 1.0f, 0.15f).SetEase(Engine::Tw::Ease::InOutQuad));
	// Loops without end and is kept alive while paused, because the same sequence is restarted for
	// later pulses. OnDestroy therefore has to kill it.
	seq.SetLoops(-1).SetAutoKill(false).Pause();
}

void SpeedUpManager::OnDestroy() {
	seq.Kill();
}

void SpeedUpManager::UpdateSlider() {
	Engine::Ui::Slider* s = slider.Get();
	if (!s) return;
	const float span = speedUpMultiplierMax - 1.0f;
	// Maps the range from 1 to the maximum onto 0 to 1: with a maximum of 2, a multiplier of 1.5
	// gives 0.5. A maximum of 1 leaves no span, and the test avoids dividing by zero.
	s->SetValue(span > 0.0f ? (speedUpMultiplier - 1.0f) / span : 0.0f);
	if (auto* fill = fillImage.Get()) {
		const Engine::GradientColor c = gradient.Evaluate(s->Value());
		fill->color = {c.r, c.g, c.b, c.a};
	}
}

void SpeedUpManager::SpeedUp() {
	// Stops the earlier tap's tween so that two tweens do not write the multiplier at once. The
	// new target starts from the value reached so far: a tap at 1.05 aims for 1.15.
	tween.Kill();
	delayActive = true;
	if (auto* area = sliderArea.Get())
		Engine::Tw::DOScale(*area, 1.1f, 0.2f).SetEase(Engine::Tw::Ease::InOutQuad);
	// Near the top the step is cut short, so 1.95 goes to 2.0 with the default maximum. std::clamp
	// needs the maximum to be at least 1.
	const float target = std::clamp(speedUpMultiplier + TapStep, 1.0f, speedUpMultiplierMax);
	const Engine::Handle<SpeedUpManager> self = Engine::HandleOf(*this);
	tween = Engine::Tw::Float(speedUpMultiplier, target, TapSeconds,
	                          [self](float v) {
		                          SpeedUpManager* m = self.Get();
		                          if (!m) return;
		                          m->speedUpMultiplier = v;
		                          m->UpdateSlider();
		                          // Restarted only when it is not already playing; otherwise each
		                          // tween update would throw the pulse back to its beginning.
		                          if (m->slider.Get() && !m->seq.IsPlaying()) {
			                          m->seq.Restart();
			                          m->isAnimating = true;
		                          }
	                          })
	            .SetEase(Engine::Tw::Ease::Linear)
	            .SetTarget(Engine::AnyHandle(self))
	            .OnComplete([self] {
		            Engine::Tw::DelayedCall(self.Get() ? self.Get()->speedUpDelay : 0.0f, [self] {
			            if (SpeedUpManager* m = self.Get()) m->delayActive = false;
		            }).SetTarget(Engine::AnyHandle(self));
	            });
}

void SpeedUpManager::FixedUpdate(float stepTime) {
	if (delayActive) return;
	// Swelled by a tap: back to its size (one tween at a time, not one a step).
	if (auto* area = sliderArea.Get(); area && !areaSettling && area->LocalScale().x != 1.0f) {
		areaSettling = true;
		Engine::Tw::DOScale(*area, 1.0f, 0.1f)
		    .SetEase(Engine::Tw::Ease::InOutQuad)
		    .OnKill([self = Engine::HandleOf(*this)] {
			    if (SpeedUpManager* m = self.Get()) m->areaSettling = false;
		    });
	}
	if (speedUpMultiplier <= 1.0f) return;
	// With a duration of 3, a 0.02 s step takes off about 0.0067, so falling from 2 to 1 takes 3
	// s. The duration must not be zero.
	speedUpMultiplier =
	    std::clamp(speedUpMultiplier - stepTime / speedUpDuration, 1.0f, speedUpMultiplierMax);
	Engine::Ui::Slider* s = slider.Get();
	if (!s) return;
	UpdateSlider();
	// At the default threshold of 0.85 and a maximum of 2, the pulse stops once the multiplier
	// falls below 1.85.
	if (isAnimating && s->Value() < animationThreshold) {
		seq.Pause();
		isAnimating = false;
	}
}
