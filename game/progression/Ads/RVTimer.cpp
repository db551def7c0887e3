/*
 * Runs one countdown as a routine that adds up frame time, redraws the widget each frame and ends
 * in a shrink that destroys the object. The duration must be set before StartTimer.
 */
#include "game/progression/Ads/RVTimer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

void RVTimer::Awake() {
	Engine::Transform& t = GetTransform();
	// Saved before the scale is zeroed, as StartTimer grows the widget back to it.
	startScale = t.LocalScale();
	t.SetLocalScale(Engine::Vec3::Zero());
	if (auto* rect = GetComponent<Engine::Ui::RectTransform>()) startPos = rect->AnchoredPosition();
}

std::string RVTimer::Format(float remaining) {
	const int seconds = static_cast<int>(std::max(remaining, 0.0f));
	// 3725 seconds are 62 minutes and 5 seconds, shown as "02:05".
	return fmt::format("{:02}:{:02}", (seconds / 60) % 60, seconds % 60);
}

void RVTimer::StartTimer() {
	Engine::Tw::DOScale(GetTransform(), startScale, ScaleSeconds);
	StartRoutine(Timer());
}

Engine::Routine RVTimer::Timer() {
	float elapsed = 0.0f;
	UpdateUI(time);
	while (elapsed < time) {
		co_await Engine::NextFrame();
		elapsed += Engine::Time::DeltaTime();
		UpdateUI(time - elapsed);
	}
	// Raised before the shrink, so listeners receive a widget that still exists.
	OnTimerEnd.Invoke(*this);
	StopTimer();
}

void RVTimer::StopTimer() {
	// A second call would start another shrink on the same object.
	if (stopping) return;
	stopping = true;
	Engine::Tw::DOScale(GetTransform(), Engine::Vec3::Zero(), ScaleSeconds)
	    .OnComplete([h = Engine::HandleOf(GetObject())] {
		    if (Engine::SceneObject* o = h.Get()) Engine::Destroy(*o);
	    });
}

void RVTimer::UpdateUI(float remaining) {
	remaining = std::max(remaining, 0.0f);
	if (auto* fill = fillImage.Get()) fill->SetFillAmount(time > 0.0f ? remaining / time : 0.0f);
	if (auto* text = timerText.Get()) text->SetText(Format(remaining));
}
