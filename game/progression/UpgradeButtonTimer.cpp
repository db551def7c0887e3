/*
 * Counts down by comparing the real-time clock with a stored end time instead of adding up steps,
 * so uneven steps cause no drift. StartTimer sets the end and enables the component, and StopTimer
 * disables it.
 */
#include "game/progression/UpgradeButtonTimer.h"

#include <cstdio>

#include "engine/core/Time.h"

void UpgradeButtonTimer::StartTimer() {
	isTimerActive = true;
	SetEnabled(true);
	finishTime = Engine::Time::RealtimeSinceStartup() + maxTime;
}

void UpgradeButtonTimer::StopTimer() {
	isTimerActive = false;
	// Moving the end to now leaves no time over, so the label written after the stop reads 0:00.
	finishTime = Engine::Time::RealtimeSinceStartup();
	SetEnabled(false);
}

std::string UpgradeButtonTimer::Label(double seconds) {
	long long s = seconds > 0 ? static_cast<long long>(seconds) : 0;
	char out[32];
	std::snprintf(out, sizeof out, "%lld:%02lld", s / 60, s % 60);
	return out;
}

void UpgradeButtonTimer::FixedUpdate(float /*stepTime*/) {
	if (!isTimerActive) return;
	double now = Engine::Time::RealtimeSinceStartup();
	if (now >= finishTime) {
		OnTimerEnd.Invoke();
		StopTimer();
	}
	if (auto* text = timerText.Get()) text->SetText(Label(finishTime - Engine::Time::RealtimeSinceStartup()));
}
