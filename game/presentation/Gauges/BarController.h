#pragma once
// A bar that fills to the top over a set time and reports it: a half-full bar takes half the time.
// On completion it raises OnBarCompleted and empties. Starting again replaces a running fill, so a
// double start completes once.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class BarController : public Engine::Component {
public:
	Engine::Handle<Engine::Ui::Image> bar; // inspector: the filled image
	float timer = 2.0f;                    // seconds for a full bar
	float rate = 1.0f;                     // multiplies the fill time
	Engine::Event<> OnBarCompleted;
	bool isRunning = false; // set by StartTimer, cleared only by StopTimer

	void StartTimer();
	void StopTimer(); // the fill stays where it is

private:
	Engine::Tw::Tween fill;
};
