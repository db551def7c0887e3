// One tween pass over 10,000 running tweens against a plain loop lerping 10,000 transforms. The
// goal: the tween pass within 10× the plain loop. Both touch the same kind of objects (root
// transforms resolved from the runtime), so the ratio is the cost of the tween machinery itself.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace Engine;

constexpr int Count = 10000;
constexpr float Frame = 1.0f / 60.0f;

std::vector<Transform*> MakeTransforms(int count) {
	std::vector<Transform*> out;
	out.reserve(static_cast<size_t>(count));
	for (int i = 0; i < count; ++i) {
		SceneObject& o = CreateObject("Item");
		o.GetTransform().SetPosition({static_cast<float>(i % 100), 0, static_cast<float>(i / 100)});
		out.push_back(&o.GetTransform());
	}
	return out;
}

void BM_PlainLerpLoop(benchmark::State& state) {
	Runtime rt;
	std::vector<Transform*> items = MakeTransforms(Count);
	std::vector<Vec3> from(Count), to(Count);
	for (int i = 0; i < Count; ++i) {
		from[static_cast<size_t>(i)] = items[static_cast<size_t>(i)]->Position();
		to[static_cast<size_t>(i)] = from[static_cast<size_t>(i)] + Vec3(1, 2, 3);
	}
	float t = 0;
	for (auto _ : state) {
		t += 0.001f;
		if (t > 1) t = 0;
		for (size_t i = 0; i < items.size(); ++i)
			items[i]->SetPosition(LerpUnclamped(from[i], to[i], t));
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_PlainLerpLoop);

// Mix: 0 moves only; 1 a third each of moves, jumps in sequences and value tweens; 2 jumps only;
// 3 value tweens only.
void BM_TweenPass(benchmark::State& state) {
	Runtime rt;
	const int mix = static_cast<int>(state.range(0));
	std::vector<Transform*> items = MakeTransforms(Count);
	std::vector<float> values(Count);
	for (int i = 0; i < Count; ++i) {
		Transform& t = *items[static_cast<size_t>(i)];
		const int kind = mix == 1 ? i % 3 : (mix == 0 ? 0 : mix - 1);
		if (kind == 0) {
			Tw::DOMove(t, t.Position() + Vec3(1, 2, 3), 2.0f).SetLoops(-1, Tw::LoopType::Yoyo);
		} else if (kind == 1) {
			Tw::DOJump(t, t.Position() + Vec3(2, 0, 0), 1.0f, 1, 0.5f).SetLoops(-1, Tw::LoopType::Yoyo);
		} else {
			float* slot = &values[static_cast<size_t>(i)];
			Tw::Float(0, 10, 1.5f, [slot](float v) { *slot = v; }).SetLoops(-1, Tw::LoopType::Yoyo);
		}
	}
	auto& tweens = rt.Get<Tw::TweenSystem>();
	tweens.Tweens(Frame, Frame); // first pass reads the start values
	for (auto _ : state) {
		tweens.Tweens(Frame, Frame);
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_TweenPass)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

} // namespace

BENCHMARK_MAIN();
