// Tween and animator costs per frame.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenLibrary.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

// Counts heap allocations so that the benchmarks can show a path allocates nothing. GCC cannot see that the
// replaced operator new and delete below pair malloc with free, hence the pragma.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long> g_allocations{0};
// Replaces the program-wide allocator, so allocations made inside the engine and the benchmark
// library count too, on whichever thread they happen; hence the atomic. malloc(0) may return null,
// which would look like a failure here, so a request for 0 bytes asks for 1.
void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may call either form of delete, so both must hand the block back to free, which
// needs no size.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

constexpr int kTweens = 10000;

// 10,000 running transform moves (looping so that none finishes), advanced one frame per iteration.
void BM_Advance10kTransformTweens(benchmark::State& state) {
    engine::testing::Harness h;
    for (int i = 0; i < kTweens; ++i) {
        Transform* t = GameObject::Create("T")->transform();
        // Durations run from 1.0 s (i % 7 == 0) to 1.6 s (i % 7 == 6), so the tweens don't all
        // turn round on the same frame.
        TweenLocalMove(t, Vector3(static_cast<float>(i), 1, 2), 1.f + (i % 7) * 0.1f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    h.Step(); // every tween started
    // Calling the manager directly keeps the rest of a frame out of the timing.
    TweenManager& m = World::Current().Get<TweenManager>();
    for (auto _ : state)
        m.Update();
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Advance10kTransformTweens)->Unit(benchmark::kMicrosecond);

// 10,000 generic float tweens through a getter and a setter.
void BM_Advance10kGenericTweens(benchmark::State& state) {
    engine::testing::Harness h;
    // Sized once and never grown: the lambdas below keep raw pointers to its elements, which a
    // reallocation would leave dangling.
    std::vector<float> values(kTweens, 0.f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 10.f, 2.f).SetLoops(-1, LoopType::Yoyo);
    }
    h.Step();
    TweenManager& m = World::Current().Get<TweenManager>();
    for (auto _ : state)
        m.Update();
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Advance10kGenericTweens)->Unit(benchmark::kMicrosecond);

std::shared_ptr<AnimatorController> FigureController() {
    auto c = std::make_shared<AnimatorController>("Figure");
    c->AddBool("isMove")
        .AddBool("isJump")
        .AddTrigger("Dead")
        .AddTrigger("Idle")
        .AddFloat("run_state")
        .AddBool("win");
    // With the six above, that makes 22 parameters for lookups to search.
    for (int i = 0; i < 16; ++i)
        c->AddBool("extra" + std::to_string(i));
    AnimatorControllerLayer& base = c->AddLayer("Base Layer");
    // The transition names Run before that state is added, so targets go by name and the order of
    // the AddState calls is free.
    base.AddState("Idle", 1.f, true)
        .AddTransition("Run")
        .When("isMove", AnimatorConditionMode::If)
        .Duration(0.1f);
    base.AddState("Run", 0.8f, true)
        .AddEvent(0.5f, "Step")
        .AddTransition("Idle")
        .When("isMove", AnimatorConditionMode::IfNot);
    base.AddState("Die", 1.f, false);
    base.AddAnyStateTransition("Die").When("Dead", AnimatorConditionMode::If).Duration(0.1f);
    // The second layer, index 1, is the one whose weight the parameter benchmark sets.
    c->AddLayer("Carry").AddState("Empty");
    return c;
}

// Setting parameters by hash, as the characters do every frame: no allocation.
void BM_AnimatorSetParameterByHash(benchmark::State& state) {
    engine::testing::Harness h;
    Animator* a = GameObject::Create("Figure")->AddComponent<Animator>(FigureController());
    const int isMove = Animator::StringToHash("isMove");
    const int runState = Animator::StringToHash("run_state");
    const int dead = Animator::StringToHash("Dead");
    bool flag = false;
    float f = 0.f;
    // Read after the setup and the hashing, so their allocations stay out of the count.
    const long before = g_allocations.load();
    for (auto _ : state) {
        a->SetBool(isMove, flag = !flag);
        a->SetFloat(runState, f += 0.25f);
        a->SetTrigger(dead);
        a->ResetTrigger(dead);
        a->SetLayerWeight(1, f);
    }
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
    // Five setter calls per iteration, so the rate is per call.
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_AnimatorSetParameterByHash);

// A crowd of 1,000 animators advanced for one frame.
void BM_Update1kAnimators(benchmark::State& state) {
    engine::testing::Harness h;
    auto c = FigureController();
    for (int i = 0; i < 1000; ++i) {
        Animator* a = GameObject::Create("Figure")->AddComponent<Animator>(c);
        a->fireEvents = false;
        // Even ones get the condition for Run and odd ones stay in Idle, 500 of each.
        a->SetBool("isMove", i % 2 == 0);
    }
    h.Step();
    const long before = g_allocations.load();
    for (auto _ : state)
        h.Step();
    // kAvgIterations divides the total by the iterations: 600 allocations over 200 frames show as
    // 3. The count covers the whole Step, not the animators alone.
    state.counters["allocations/frame"] = benchmark::Counter(
        static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Update1kAnimators)->Unit(benchmark::kMicrosecond);

} // namespace

// Defines main, so it must stay outside the unnamed namespace.
BENCHMARK_MAIN();
