// Engine core costs: a frame of many updating components, template churn, Ref checks.
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
struct Spinner : MonoBehaviour {
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
};

void BM_FrameWith10kUpdates(benchmark::State& state) {
    engine::testing::Harness h;
    for (int i = 0; i < 10000; ++i) GameObject::Create("S")->AddComponent<Spinner>();
    h.Step(2);
    for (auto _ : state) h.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10kUpdates)->Unit(benchmark::kMillisecond);

void BM_InstantiateDestroyFiveObjectTemplate(benchmark::State& state) {
    engine::testing::Harness h;
    Templates::Register("Five", [](GameObject& root) {
        root.AddComponent<Spinner>();
        Transform* parent = root.transform();
        for (int i = 0; i < 4; ++i) parent = GameObject::Create("Part", parent)->transform();
    });
    for (auto _ : state) {
        GameObject* go = Instantiate("Five", Vec3::zero, Quat::identity);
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
        benchmark::DoNotOptimize(refs[i++ & 1023].get());
    }
}
BENCHMARK(BM_RefCheck);
} // namespace

BENCHMARK_MAIN();
