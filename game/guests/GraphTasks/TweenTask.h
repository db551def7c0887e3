#pragma once
// Base of the tasks that turn or move the owner with a tween: Play starts the tween and ends the
// run with success when it completes. The completion goes through the run's safe completion, and
// every end of the run kills a tween still playing, so a tween never outlives its node: a guest
// pulled into another state stops turning at once, and no late completion reaches a newer run.

#include "engine/graph/ActionTask.h"
#include "engine/tween/Tween.h"

namespace Engine::Graph::Tasks {

class TweenTask : public ActionTask {
protected:
	void Play(Tw::Tween tween);
	void OnStop() override { Kill(); }
	void OnPause() override { Kill(); }

private:
	void Kill();
	Tw::Tween tween;
};

} // namespace Engine::Graph::Tasks
