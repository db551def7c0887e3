#include "game/guests/GraphTasks/TweenTask.h"

namespace Engine::Graph::Tasks {

void TweenTask::Play(Tw::Tween played) {
	tween = played;
	tween.OnComplete([done = Completion()] { done(true); });
}

void TweenTask::Kill() {
	// A completed tween is already finishing (its completion is what ended this run): leave it to
	// its own clean-up rather than kill it from inside its callback.
	if (tween.IsPlaying()) tween.Kill();
	tween = {};
}

} // namespace Engine::Graph::Tasks
