#pragma once
// A countdown with a fill and a minutes:seconds label. It counts down in physics steps while
// running, turns the fill red for the last 5 s, and raises OnTimerEnd once when it runs out. While
// enabled the bus's "OnTimerFinished" stops it (without the end event): a stage cleared in time.
//
// Added time counts once: AddTime(t) lengthens both the remaining time and the duration by t, so
// the label, GetTime() and the end agree, and the fill is measured against the longer duration.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Timer : public Engine::Component {
public:
	static constexpr std::string_view TimerFinishedEvent = "OnTimerFinished";
	static constexpr float WarnSeconds = 5.0f;

	Engine::Handle<Engine::Ui::Image> timerImage; // inspector, optional: the remaining share
	Engine::Event<> OnTimerEnd;
	Engine::Handle<Engine::Ui::Text> text; // taken from the children when created
	float time = 0.0f;                     // remaining seconds
	bool isRunning = false;
	float duration = 0.0f;       // the seconds the countdown runs over
	float additionalTime = 0.0f; // seconds added since the last reset

	void StartTimer(float seconds = 10.0f); // time and duration become `seconds`, running
	void StopTimer();
	void ResetTimer(); // time, duration and added time to 0
	float GetTime() const { return time; }
	void SetTimer(float seconds); // like StartTimer, keeping the running state
	void AddTime(float seconds);
	void UpdateText();

	// "m:ss" of whole minutes and seconds: 75 s reads 1:15, 9 s reads 0:09.
	static std::string Format(float seconds);

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;
	void FixedUpdate(float stepTime) override;

private:
	void ShowFill();
};
