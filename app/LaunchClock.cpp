/*
 * Measures launch time by bracketing each frame and counting the scene loads inside it.
 * BeforeFrame must run ahead of the step and AfterFrame behind it, since the pair compares the
 * load count across the frame. Once the line is logged, both return at once.
 */
#include "app/LaunchClock.h"

#include <string_view>

#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/framework/LevelSystem/LevelManager.h"

namespace {

using TamrokGame::LevelSystem::LevelManager;

double MsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
	return std::chrono::duration<double, std::milli>(to - from).count();
}

// The splash and the selector only pass the launch on; every other scene is one the player plays.
bool Playable(const Engine::Scene& scene) {
	return scene.Name() != LevelManager::SplashSceneName && scene.Name() != LevelManager::SelectorSceneName;
}

std::string Ms(double ms) {
	return Engine::FormatCustom(ms, "0.0", Engine::Culture::Invariant());
}

} // namespace

LaunchClock::LaunchClock() : start(Clock::now()) {}

void LaunchClock::BeforeFrame(Engine::Runtime& rt) {
	if (reported) return;
	if (!listening) {
		// The callback holds this, so the clock must stay in place until the listener is removed.
		listener = rt.sceneLoaded.AddListener([this](Engine::Scene&, Engine::LoadSceneMode) { ++loads; });
		listening = true;
	}
	loadsBefore = loads;
	frameStart = Clock::now();
}

void LaunchClock::AfterFrame(Engine::Runtime& rt) {
	if (reported || !listening) return;
	const Clock::time_point now = Clock::now();
	// A frame that loaded a scene, say loads going from 0 to 1, is only timed; a later one without
	// a load can be reported. Another load overwrites the figure.
	if (loads != loadsBefore) {
		loadFrameMs = MsBetween(frameStart, now);
		return;
	}
	if (!Playable(rt.ActiveScene())) return;
	reported = true;
	rt.sceneLoaded.RemoveListener(listener);
	Engine::Log::Info(std::string(LinePrefix) + rt.ActiveScene().Name() + " after " +
	                  Ms(MsBetween(start, now)) + " ms (" + std::to_string(rt.FrameCount()) +
	                  " frames; the frame that built it " + Ms(loadFrameMs) + " ms)");
}
