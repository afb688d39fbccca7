// Tween and animator costs per frame.
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

constexpr int kTweens = 10000;

// 10,000 running transform moves (looping so that none finishes), advanced one frame per iteration.
void BM_Advance10kTransformTweens(benchmark::State& state) {
    engine::testing::Harness h;
    for (int i = 0; i < kTweens; ++i) {
        Transform* t = GameObject::Create("T")->transform();
        DOLocalMove(t, Vector3(static_cast<float>(i), 1, 2), 1.f + (i % 7) * 0.1f).SetLoops(-1, LoopType::Yoyo);
    }
    h.Step(); // every tween started
    TweenManager& m = World::Current().Get<TweenManager>();
    for (auto _ : state) m.Update();
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Advance10kTransformTweens)->Unit(benchmark::kMicrosecond);

// 10,000 generic float tweens through a getter and a setter.
void BM_Advance10kGenericTweens(benchmark::State& state) {
    engine::testing::Harness h;
    std::vector<float> values(kTweens, 0.f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 10.f, 2.f).SetLoops(-1, LoopType::Yoyo);
    }
    h.Step();
    TweenManager& m = World::Current().Get<TweenManager>();
    for (auto _ : state) m.Update();
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Advance10kGenericTweens)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
