// The wayside executable: the game in a window, or headless for a fixed number of frames.

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ConnectivityToggle.h"
#include "app/DebugView.h"
#include "app/LaunchClock.h"
#include "app/Options.h"
#include "content/GameAssets.h"
#include "content/WorldTaps.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/CaptureStage.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/data/AssetSystem.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/save/SaveSystem.h"
#include "engine/services/Application.h"
#include "engine/ui/UiSystem.h"
#include "engine/uirender/UiRenderer.h"
#include "engine/util/Culture.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/framework/SaveData/SaveData.h"

namespace {

int SceneIndex(const Engine::Runtime& rt, const std::string& scene) {
	int index = rt.BuildIndexOf(scene);
	if (index >= 0) return index;
	auto parsed = Engine::TryParseInt(scene, Engine::Culture::Invariant());
	return parsed && *parsed >= 0 && *parsed < rt.SceneCount() ? *parsed : -1;
}

// Headless runs without --data-dir get a scratch folder, so they never touch the player's saves.
std::string ScratchDataDir() {
	std::string pattern = (std::filesystem::temp_directory_path() / "wayside-XXXXXX").string();
	std::vector<char> buffer(pattern.begin(), pattern.end());
	buffer.push_back('\0');
	const char* made = mkdtemp(buffer.data());
	return made ? std::string(made) : std::string();
}

// SIGTERM and SIGINT end the run through the normal quit, which saves, instead of killing it
// mid-frame. The handler only sets a flag; the loop turns it into a quit between frames.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) {
	stopSignal = signal;
}

void InstallStopSignals() {
	struct sigaction action {};
	action.sa_handler = OnStopSignal;
	sigemptyset(&action.sa_mask);
	sigaction(SIGTERM, &action, nullptr);
	sigaction(SIGINT, &action, nullptr);
}

LaunchClock* launchClock = nullptr; // main's, timing the run's first frames

void StepOnce(Engine::Runtime& rt, float dt) {
	launchClock->BeforeFrame(rt);
	rt.Step(dt);
	launchClock->AfterFrame(rt);
	if (stopSignal != 0) rt.Quit();
}

// Without vsync a frame would follow the last at once; waiting out the display's refresh period
// keeps the loop from spinning a core for frames nobody sees.
void WaitForTheNextRefresh(const Engine::Window& window, uint64_t frameStart, double frequency) {
	if (window.VSync()) return;
	const double period = 1.0 / window.RefreshRate();
	const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
	if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
}

// Fixed frames when asked for a length (or headless); otherwise real time until the window closes.
// While the game is paused (the window lost focus or is minimised) the loop waits for events
// instead of spinning; the runtime keeps its clocks still meanwhile.
void RunGame(Engine::Runtime& rt, const AppOptions& app, const Engine::Window* window) {
	bool fixed = !window || app.frames || app.seconds;
	if (fixed) {
		int frames = app.frames    ? *app.frames
		             : app.seconds ? SecondsToFrames(*app.seconds, app.dt).value_or(0)
		                           : 600;
		for (int i = 0; i < frames && !rt.QuitRequested(); ++i) {
			if (i == frames - 1 && !app.screenshot.empty())
				rt.Get<Engine::RenderSystem>().RequestScreenshot(app.screenshot);
			StepOnce(rt, app.dt);
		}
		return;
	}
	uint64_t last = SDL_GetPerformanceCounter();
	const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
	while (!rt.QuitRequested()) {
		uint64_t now = SDL_GetPerformanceCounter();
		// A long hitch (a dragged window) advances at most 0.1 s, so the game never leaps.
		float dt = static_cast<float>(std::min(0.1, static_cast<double>(now - last) / frequency));
		last = now;
		StepOnce(rt, dt);
		if (rt.ApplicationPaused())
			SDL_WaitEventTimeout(nullptr, 100);
		else
			WaitForTheNextRefresh(*window, now, frequency);
	}
}

} // namespace

int main(int argc, char** argv) {
	LaunchClock clock;
	launchClock = &clock;
	std::string error;
	auto parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
	if (!parsed) {
		std::fprintf(stderr, "wayside: %s\n%s", error.c_str(), Usage());
		return 2;
	}
	AppOptions app = *parsed;
	if (app.help) {
		std::fputs(Usage(), stdout);
		return 0;
	}

	Engine::RuntimeOptions options;
	options.backend = app.headless ? Engine::Backend::Headless : Engine::Backend::Real;
	options.seed = app.seed.value_or(app.headless ? 1 : static_cast<unsigned long long>(std::time(nullptr)));
	options.culture = app.culture.empty() ? Engine::Culture::FromEnvironment().Name() : app.culture;
	std::string scratch = app.dataDir.empty() && app.headless ? ScratchDataDir() : std::string();
	options.dataDir = !app.dataDir.empty() ? app.dataDir
	                  : !scratch.empty()   ? scratch
	                                       : Engine::Prefs::DefaultDataDir();
	options.screenWidth = app.width;
	options.screenHeight = app.height;
	options.buildList = Content::BuildList();

	InstallStopSignals();
	int exitCode = 0;
	{
		Engine::Runtime rt(options);
		if (rt.Get<Engine::PrefsSystem>().DataDirInUse()) {
			std::fprintf(stderr, "wayside: another Wayside is already running on %s; quit it first\n",
			             options.dataDir.c_str());
			return 1;
		}
		// The game's sounds are synthesized on a worker from here on, while the window opens.
		rt.Get<Engine::AudioClipLibrary>();
		std::unique_ptr<Engine::Window> window;
		if (!app.headless) {
			window = std::make_unique<Engine::Window>();
			if (window->Create(app.width, app.height, "Wayside")) {
				if (!app.sizeGiven) window->FitToDisplay();
				Engine::RenderSystem& render = rt.Get<Engine::RenderSystem>();
				if (render.Attach(*window)) {
					render.AddOverlay([](Engine::Renderer2D& r, glm::ivec2) {
						Engine::Ui::UiRenderer(Engine::Runtime::Current().Get<Engine::Ui::UiSystem>())
						    .Draw(r);
					});
					InstallDebugView(render);
				}
			} else {
				std::fprintf(stderr, "wayside: no window could be opened; running headless\n");
				window.reset();
				if (!app.screenshot.empty()) exitCode = 1;
			}
		}
		rt.Get<Engine::InputSystem>(); // after the window, so it reads the window's events
		rt.Get<ConnectivityToggle>();
		if (app.offline) Engine::Application::SetReachable(false);
		rt.Get<Engine::SaveSystem>(); // before the first scene, so its records reach it
		Content::LoadGameAssets(Engine::AssetSystem::Current(), Content::AssetsFolder());
		Content::InstallWorldTaps();
		// The recording set lives outside the build list: only --tools opens it.
		const bool captureStage = app.tools && app.scene == Content::CaptureStageName;
		int first = captureStage ? 0 : app.scene ? SceneIndex(rt, *app.scene) : 0;
		if (first < 0) {
			std::fprintf(stderr, "wayside: no scene '%s' in the build list\n", app.scene->c_str());
			exitCode = 1;
		}
		if (first >= 0 && exitCode == 0) {
			if (captureStage)
				rt.LoadSceneNow(std::string(Content::CaptureStageName), Content::BuildCaptureStage);
			else
				rt.LoadScene(first);
			RunGame(rt, app, window.get());
			std::printf("scene=%s frames=%llu money=%s\n", rt.ActiveScene().Name().c_str(),
			            static_cast<unsigned long long>(rt.FrameCount()),
			            Engine::FormatFloat(SaveData::Money(), Engine::Culture::Invariant()).c_str());
			if (!app.screenshot.empty() && !rt.Get<Engine::RenderSystem>().LastScreenshotOk()) exitCode = 1;
		}
	}
	if (!scratch.empty()) {
		std::error_code ignored;
		std::filesystem::remove_all(scratch, ignored);
	}
	if (app.failOnError && Engine::Log::ErrorCount() > 0) exitCode = 3;
	return exitCode;
}
