// The engine core's hot paths: a bus event raised to 100 listeners, and one frame of a scene with
// 1,000 idle components (next to an empty frame, so the per-component cost shows).

#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Log.h"
#include "game/framework/EventSystem/EventManager.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

class Listener : public Component {
public:
	int heard = 0;
	void Hear(float v) { heard += static_cast<int>(v); }
};

class Idle : public Component {
protected:
	void Update(float) override {}
};

void RaiseToHundredListeners(benchmark::State& state) {
	LogCapture quiet;
	Runtime rt;
	rt.LoadSceneNow("Bench", [](SceneBuildContext&) {});
	for (int i = 0; i < 100; ++i) {
		auto& l = rt.CreateObject("L" + std::to_string(i)).AddComponent<Listener>();
		EventManager::StartListening("OnMoneyChanged", l, &Listener::Hear);
	}
	for (auto _ : state)
		EventManager::TriggerEvent("OnMoneyChanged", 1.0f);
	state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(RaiseToHundredListeners);

void FrameWithIdleComponents(benchmark::State& state) {
	LogCapture quiet;
	Runtime rt;
	const int count = static_cast<int>(state.range(0));
	rt.LoadSceneNow("Bench", [count](SceneBuildContext& ctx) {
		for (int i = 0; i < count; ++i)
			ctx.CreateObject("Idle").AddComponent<Idle>();
	});
	rt.Step(0.02f);
	for (auto _ : state)
		rt.Step(0.02f);
	state.counters["components"] = static_cast<double>(count);
}
BENCHMARK(FrameWithIdleComponents)->Arg(0)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
