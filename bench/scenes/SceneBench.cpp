// Frames of the level scene at 1280 x 720 through the whole render path (3D, shadows, UI), next to a
// loop that only clears and swaps, in the same run. Run with SDL_VIDEODRIVER=offscreen for Mesa's
// software renderer.

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "content/GameAssets.h"
#include "content/scenes/BuildList.h"
#include "engine/data/AssetSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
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

} // namespace

BENCHMARK_MAIN();
