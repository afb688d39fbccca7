// Engine core costs: a frame of many updating components, template churn, Ref checks, delayed calls.
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
// Does almost nothing per update, so the measured time is mostly the engine's own cost of reaching
// each component.
struct Spinner : Behaviour {
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
};

void BM_FrameWith10kUpdates(benchmark::State& state) {
    engine::testing::Harness h;
    for (int i = 0; i < 10000; ++i) GameObject::Create("S")->AddComponent<Spinner>();
    // Two untimed frames keep the first-frame work of the new components out of the measurement.
    h.Step(2);
    for (auto _ : state) h.Step();
    // Counts component updates rather than frames: 100 iterations report 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10kUpdates)->Unit(benchmark::kMillisecond);

void BM_InstantiateDestroyFiveObjectTemplate(benchmark::State& state) {
    engine::testing::Harness h;
    Templates::Register("Five", [](GameObject& root) {
        root.AddComponent<Spinner>();
        Transform* parent = root.transform();
        // The parent moves on to each new part, so the four parts hang in a chain below the root,
        // not side by side.
        for (int i = 0; i < 4; ++i) parent = GameObject::Create("Part", parent)->transform();
    });
    for (auto _ : state) {
        GameObject* go = Instantiate("Five", Vec3::zero, Quat::identity);
        // Destroyed on the spot, because the loop steps no frame in which a deferred destruction
        // could be carried out.
        Object::DestroyImmediate(go);
    }
}
BENCHMARK(BM_InstantiateDestroyFiveObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_RefCheck(benchmark::State& state) {
    engine::testing::Harness h;
    std::vector<Ref<Spinner>> refs;
    for (int i = 0; i < 1024; ++i) refs.emplace_back(GameObject::Create("S")->AddComponent<Spinner>());
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index because 1024 is a power of two: i = 1024 reads slot 0 again. A
        // different number of refs needs a different mask.
        benchmark::DoNotOptimize(refs[i++ & 1023].get());
    }
}
BENCHMARK(BM_RefCheck);

// A thousand calls waiting and one falling due every frame.
void BM_FrameWithPendingDelayedCalls(benchmark::State& state) {
    engine::testing::Harness h;
    GameObject* owner = GameObject::Create("Owner");
    // The delay is long enough to keep these calls waiting throughout, so each timed frame carries
    // the same backlog.
    for (int i = 0; i < 1000; ++i) DelayedCall::After(owner, 1e6f, [] {});
    int ran = 0;
    h.Step(2);
    for (auto _ : state) {
        // Queued before the step with no delay, so it falls due in the frame that is being timed.
        DelayedCall::After(owner, 0.f, [&ran] { ++ran; });
        h.Step();
    }
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_FrameWithPendingDelayedCalls)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
