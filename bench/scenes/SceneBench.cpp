// Frames of the level scene at 1280 x 720 through the whole render path (3D, shadows, UI), next to a
// loop that only clears and swaps, in the same run; and whole launches, from the runtime to the first
// frame the player can act in, for a new player and for saved games. Run with
// SDL_VIDEODRIVER=offscreen for Mesa's software renderer.

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/GameAssets.h"
#include "content/WorldTaps.h"
#include "content/scenes/BuildList.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/data/AssetSystem.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/save/SaveSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/uirender/UiRenderer.h"
#include "engine/util/Log.h"

namespace {

using namespace Engine;

struct Stage {
	LogCapture quiet;
	Window window;
	std::unique_ptr<Runtime> rt;
	bool ok = false;

	Stage() {
		if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
		RuntimeOptions o;
		o.backend = Backend::Real;
		o.screenWidth = 1280;
		o.screenHeight = 720;
		o.buildList = Content::BuildList();
		rt = std::make_unique<Runtime>(o);
		if (!window.Create(1280, 720, "bench")) return;
		window.SetVSync(false);
		RenderSystem& render = rt->Get<RenderSystem>();
		if (!render.Attach(window)) return;
		render.AddOverlay([](Renderer2D& r, glm::ivec2) {
			Ui::UiRenderer(Runtime::Current().Get<Ui::UiSystem>()).Draw(r);
		});
		Content::LoadGameAssets(AssetSystem::Current(), std::string(WAYSIDE_SOURCE_DIR) + "/content/assets");
		ok = true;
	}
	~Stage() { rt.reset(); }
};

void LevelFrame(benchmark::State& state) {
	Stage stage;
	if (!stage.ok) {
		state.SkipWithError("no GL window");
		return;
	}
	int index = stage.rt->BuildIndexOf("TrailerPark");
	stage.rt->LoadSceneNow("TrailerPark", stage.rt->BuildEntry(index)->build, index);
	stage.rt->RunFrames(3);
	for (auto _ : state) {
		stage.rt->Step(1.0f / 60.0f);
		glFinish();
	}
	state.counters["fps"] =
	    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(LevelFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void ClearAndSwap(benchmark::State& state) {
	Stage stage;
	if (!stage.ok) {
		state.SkipWithError("no GL window");
		return;
	}
	for (auto _ : state) {
		glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		stage.window.Swap();
		glFinish();
	}
	state.counters["fps"] =
	    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ClearAndSwap)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Who launches: a new player lands on the practice lot; the others have finished it and come back to
// their saved level, at its first purchase or deep in its chain.
struct Player {
	const char* name;
	bool tutorialDone;
	int purchaseIndex;
	int level;
};
constexpr Player Players[] = {
    {"PracticeLot", false, 0, 1},
    {"Level1", true, 0, 1},
    {"Level1Deep", true, 40, 1},
    {"TruckStop", true, 0, 2},
};

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point from) {
	return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// A scene of the build list past the splash and the selector, which only pass a launch on.
bool Landed(Runtime& rt) {
	const Scene& scene = rt.ActiveScene();
	return scene.BuildIndex() >= 0 && scene.Name() != "SplashScreen" && scene.Name() != "LevelSelector";
}

struct LaunchTimes {
	double total = 0, window = 0, build = 0;
};

// One launch in the order the app makes it, on a fresh data folder holding `player`'s save, up to the
// end of the first frame that begins in the scene it lands on.
LaunchTimes LaunchOnce(const Player& player, const std::string& dataDir) {
	LaunchTimes times;
	const Clock::time_point start = Clock::now();
	RuntimeOptions o;
	o.backend = Backend::Real;
	o.dataDir = dataDir;
	o.buildList = Content::BuildList();
	Runtime rt(o);
	if (player.tutorialDone) {
		Prefs::SetInt("Tutorial", 1);
		Prefs::SetInt("currentPurchaseIndex", player.purchaseIndex);
		Prefs::SetInt("CurrentLevel", player.level);
	}
	rt.Get<AudioClipLibrary>();
	Window window;
	const Clock::time_point opening = Clock::now();
	if (!window.Create(o.screenWidth, o.screenHeight, "bench")) return times;
	times.window = MsSince(opening);
	RenderSystem& render = rt.Get<RenderSystem>();
	if (!render.Attach(window)) return times;
	render.AddOverlay(
	    [](Renderer2D& r, glm::ivec2) { Ui::UiRenderer(Runtime::Current().Get<Ui::UiSystem>()).Draw(r); });
	rt.Get<InputSystem>();
	rt.Get<SaveSystem>();
	Content::LoadGameAssets(AssetSystem::Current(), std::string(WAYSIDE_SOURCE_DIR) + "/content/assets");
	Content::InstallWorldTaps();
	rt.LoadScene(0);
	for (int frame = 0; frame < 20; ++frame) {
		const bool began = Landed(rt);
		const Clock::time_point frameStart = Clock::now();
		rt.Step(1.0f / 60.0f);
		if (!began && Landed(rt)) times.build = MsSince(frameStart);
		if (began) {
			times.total = MsSince(start);
			break;
		}
	}
	return times;
}

// Each iteration is a whole launch: the window, the data, every scene on the way. "window_ms" is
// opening the window and its GL context, "build_ms" the frame that built the landing scene.
void Launch(benchmark::State& state) {
	LogCapture quiet;
	if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
	const Player& player = Players[state.range(0)];
	state.SetLabel(player.name);
	const std::filesystem::path folder = std::filesystem::temp_directory_path() / "wayside-launch-bench";
	double window = 0, build = 0;
	for (auto _ : state) {
		state.PauseTiming();
		std::filesystem::remove_all(folder);
		std::filesystem::create_directories(folder);
		state.ResumeTiming();
		const LaunchTimes times = LaunchOnce(player, folder.string());
		if (times.total == 0) {
			state.SkipWithError("no GL window, or the launch never reached a playable scene");
			break;
		}
		state.SetIterationTime(times.total / 1000.0);
		window += times.window;
		build += times.build;
	}
	std::filesystem::remove_all(folder);
	const double n = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
	state.counters["window_ms"] = window / n;
	state.counters["build_ms"] = build / n;
}
BENCHMARK(Launch)
    ->DenseRange(0, std::size(Players) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
