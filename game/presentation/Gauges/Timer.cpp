/*
 * Counts `time` down on fixed steps while `isRunning` is set, and refreshes the label and fill
 * image. `duration` is the whole span, which the fill is measured against. TimerFinishedEvent
 * halts the count through StopTimer, which does not raise OnTimerEnd.
 */
#include "game/presentation/Gauges/Timer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "game/framework/EventSystem/EventManager.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void Timer::Awake() {
	if (auto* label = GetObject().GetComponentInChildren<Ui::Text>(true)) text = HandleOf(*label);
}

void Timer::OnEnable() {
	EventManager::StartListening(TimerFinishedEvent, *this, &Timer::StopTimer);
}

void Timer::OnDisable() {
	EventManager::StopListening(TimerFinishedEvent, *this, &Timer::StopTimer);
}

void Timer::StartTimer(float seconds) {
	isRunning = true;
	SetTimer(seconds);
}

void Timer::StopTimer() {
	isRunning = false;
}

void Timer::ResetTimer() {
	time = duration = additionalTime = 0.0f;
}

void Timer::SetTimer(float seconds) {
	time = duration = seconds;
	UpdateText();
}

// Both values grow, so the fill stays a share of the whole: 30 of 60 s left plus 30 gives 60 / 90,
// about 0.67.
void Timer::AddTime(float seconds) {
	time += seconds;
	duration += seconds;
	additionalTime += seconds;
	ShowFill();
	UpdateText();
}

void Timer::FixedUpdate(float stepTime) {
	if (!isRunning) return;
	time -= stepTime;
	ShowFill();
	if (time <= 0.0f) {
		// The state is settled before the event, so a listener may call StartTimer and its new
		// time is kept and shown.
		time = 0.0f;
		isRunning = false;
		OnTimerEnd.Invoke();
	}
	UpdateText();
}

void Timer::ShowFill() {
	Ui::Image* image = timerImage.Get();
	if (!image) return;
	// A countdown started from nothing has nothing left to show.
	image->SetFillAmount(duration > 0.0f ? time / duration : 0.0f);
	if (time <= WarnSeconds) image->SetColor({1, 0, 0, 1});
}

void Timer::UpdateText() {
	if (Ui::Text* label = text.Get()) label->SetText(Format(time));
}

// Whole seconds are rounded down and negatives count as zero: 125.9 gives "2:05".
std::string Timer::Format(float seconds) {
	const float t = std::max(seconds, 0.0f);
	return fmt::format("{:d}:{:02d}", static_cast<int>(std::floor(t / 60.0f)),
	                   static_cast<int>(std::floor(std::fmod(t, 60.0f))));
}
