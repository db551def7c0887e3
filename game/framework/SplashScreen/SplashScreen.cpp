/*
 * Moves the game from its current scene to the next in build order, either at once or through a
 * routine that polls a background load once a frame.
 */
#include "game/framework/SplashScreen/SplashScreen.h"

#include "engine/core/Runtime.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/framework/SaveData/SaveData.h"

namespace TamrokGame {

namespace {
int NextBuildIndex() {
	return Engine::Runtime::Current().ActiveScene().BuildIndex() + 1;
}
} // namespace

void SplashScreen::Start() {
	Engine::Runtime::Current().LoadScene(NextBuildIndex());
}

void LoadScreen::Start() {
	if (!SaveData::IsTutorialFinished()) SaveData::SetMoney(TutorialMoney);
	StartRoutine(Load());
}

Engine::Routine LoadScreen::Load() {
	co_await Engine::NextFrame();
	Engine::AsyncLoad& load = Engine::Runtime::Current().LoadSceneAsync(NextBuildIndex());
	load.allowSceneActivation = false;
	while (!load.IsDone()) {
		float progress = load.Progress();
		Engine::Log::Debug(std::string(ProgressLogPrefix) + Engine::FormatFloat(progress));
		// Looked up again on each pass, as the slider may be gone after a frame's wait; the load
		// goes on without it.
		Engine::Ui::Slider* bar = slider.Get();
		if (bar) bar->SetValue(progress);
		if (progress >= 0.9f) {
			// Reported progress may stop short of 1, so the bar is filled by hand.
			if (bar) bar->SetValue(1.0f);
			load.allowSceneActivation = true;
		}
		co_await Engine::NextFrame();
	}
}

} // namespace TamrokGame
