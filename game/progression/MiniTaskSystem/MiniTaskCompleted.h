#pragma once
// Watches one main mini-task: a scene hangs a reward or an unlock on it (gems after tasks 4 and 9).
// At its first frame, a task already done raises OnAlreadyCompleted and nothing more; otherwise it
// raises OnCompleted when that task finishes, at once or `delay` unscaled seconds later.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class MiniTaskCompleted : public Engine::Component {
public:
	int index = 0;      // inspector: the main index watched, >= 0
	float delay = 0.0f; // inspector: unscaled seconds, >= 0; 0 raises at once
	Engine::Event<> OnCompleted;
	Engine::Event<> OnAlreadyCompleted;

	void OnTaskCompleted(int taskIndex);

protected:
	void Start() override;
};
