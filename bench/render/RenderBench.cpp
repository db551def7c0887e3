// Frame rate of the 3D renderer at 1280 x 720: ~300 lit, shadowed boxes on a ground plane, against a
// loop that only clears and swaps in the same run. Uses SDL_VIDEODRIVER=offscreen unless one is set.
// Every frame ends in glFinish, so queued GPU work is not mistaken for speed.
#include <GL/gl.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer3D.h"
#include "engine/render/Window.h"

namespace {

using namespace Engine;

// Created on the first call and then shared by both benchmarks, so window creation stays outside
// the timed loops. A failure is kept too: later calls return null without another attempt, and
// each caller has to check for it.
Window* SharedWindow() {
	static std::unique_ptr<Window> window = [] {
		// Has to run before Create, so the variable is in place when SDL picks its video driver.
		// The final 0 keeps a value that is already set.
		setenv("SDL_VIDEODRIVER", "offscreen", 0);
		auto w = std::make_unique<Window>();
		if (!w->Create(1280, 720, "Wayside render bench")) return std::unique_ptr<Window>();
		// With vertical sync on, a swap could wait for the display and cap the measured rate.
		w->SetVSync(false);
		return w;
	}();
	return window.get();
}

// Returns 301 items: 300 boxes in 20 columns and 15 rows, then the ground. The items keep plain
// pointers to both meshes, so the caller must keep the meshes alive as long as the list is drawn.
std::vector<DrawItem> BoxYard(const Mesh& cube, const Mesh& plane) {
	std::vector<DrawItem> items;
	for (int i = 0; i < 300; ++i) {
		// Box 45, for example, gets x = 5 and z = 2, which the translation below turns into -7 and
		// -4.8.
		const int x = i % 20, z = i / 20;
		DrawItem item;
		item.mesh = &cube;
		// Heights cycle through 0.5, 1.3, 2.1, 0.9 and 1.7. Raising each box by half its height
		// rests a unit cube centred on its origin on y = 0.
		const float height = 0.5f + static_cast<float>((i * 7) % 5) * 0.4f;
		item.model =
		    glm::scale(glm::translate(glm::mat4(1), {x * 1.6f - 15.0f, height * 0.5f, z * 1.6f - 8.0f}),
		               {1.0f, height, 1.0f});
		// Red runs from 0.3 to 0.75 and blue from 0.9 down to 0.34, so every channel stays within
		// 0 to 1.
		item.color = {0.3f + 0.05f * (i % 10), 0.6f, 0.9f - 0.04f * (i % 15), 1};
		items.push_back(item);
	}
	DrawItem ground;
	ground.mesh = &plane;
	ground.model = glm::scale(glm::mat4(1), {4, 1, 4});
	ground.color = {0.45f, 0.55f, 0.4f, 1};
	items.push_back(ground);
	return items;
}

void BM_ClearAndSwap(benchmark::State& state) {
	Window* window = SharedWindow();
	if (!window) return state.SkipWithError("no GL window");
	// Taken from the window instead of assuming 1280 x 720, as the drawable can differ from the
	// requested size on high-density displays.
	const glm::ivec2 size = window->DrawableSize();
	for (auto _ : state) {
		glViewport(0, 0, size.x, size.y);
		glClearColor(0.5f, 0.7f, 0.9f, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		window->Swap();
		glFinish();
	}
	state.counters["fps"] =
	    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Boxes300WithShadows(benchmark::State& state) {
	Window* window = SharedWindow();
	if (!window) return state.SkipWithError("no GL window");
	Renderer3D renderer;
	if (!renderer.Init()) return state.SkipWithError("renderer failed to start");
	renderer.shadows.enabled = state.range(0) != 0;
	// The argument doubles as switch and size: 512 gives shadows with a 512 map, while 0 turns
	// them off and the floor of 256 keeps the size from becoming zero.
	renderer.shadows.mapSize = static_cast<int>(std::max<int64_t>(state.range(0), 256));
	// These locals own the meshes that items points to, so they must outlive the loop.
	const auto cube = Mesh::Primitive(PrimitiveType::Cube);
	const auto plane = Mesh::Primitive(PrimitiveType::Plane);
	const auto items = BoxYard(*cube, *plane);
	const RenderCamera camera = RenderCamera::LookingAt({0, 14, -22}, {0, 0, 2});
	const glm::ivec2 size = window->DrawableSize();
	for (auto _ : state) {
		renderer.DrawFrame(camera, items, size);
		window->Swap();
		glFinish();
	}
	state.counters["fps"] =
	    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
	// Taken from the last frame alone, not summed; camera and items are the same in every frame.
	state.counters["drawCalls"] = renderer.LastStats().drawCalls;
}

// Wall time is used because CPU time would leave out periods when the thread sleeps waiting for
// the GPU.
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->UseRealTime();
// Argument: shadow map size in texels, 0 = shadows off.
BENCHMARK(BM_Boxes300WithShadows)
    ->Arg(1024)
    ->Arg(512)
    ->Arg(0)
    ->ArgName("shadowMap")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
