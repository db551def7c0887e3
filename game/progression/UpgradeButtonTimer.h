#pragma once
// A countdown under a button: StartTimer runs it for maxTime seconds of real time, the label shows
// the whole seconds left as m:ss (245 s: "4:05"), and at the end OnTimerEnd fires once and the
// timer stops itself ("0:00"). Real time, so a timed offer keeps running through a slowed game.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <string>

class UpgradeButtonTimer : public Engine::Component {
public:
	float maxTime = 0.0f; // seconds, >= 0
	bool isTimerActive = false;
	Engine::Handle<Engine::Ui::Text> timerText;
	Engine::Event<> OnTimerEnd;
	double finishTime = 0.0; // real seconds since startup

	void StartTimer();
	void StopTimer();

	// m:ss of the whole seconds in `seconds` (truncated; below 0 shows 0:00).
	static std::string Label(double seconds);

protected:
	void FixedUpdate(float stepTime) override;
};
