// Framework core costs: a bus raise, a pool round trip, a tick walk.
#include "framework/core/EventManager.h"
#include "framework/core/FastPool.h"
#include "framework/core/TickManager.h"
#include "framework/core/TickableBehaviour.h"

#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Raised by the replaced operator new for the whole program, so a benchmark compares two readings
// instead of using the value itself.
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t n) {
    // Relaxed order is enough, since the counter guards no other data and only its total matters.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
    // asks for one.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Counting only: memory from the replaced operator new is plain malloc memory.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
// The sized form is replaced along with the plain one, so either kind of delete ends in free,
// matching the malloc above.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

using namespace engine;
using framework::EventManager;

namespace {
struct AddGoldEvent : framework::GameEvent {
    int gold = 0;
};

class GoldListener : public Behaviour {
public:
    long total = 0;
    // The running sum gives each call a visible effect at very little cost.
    void OnGold(AddGoldEvent& e) { total += e.gold; }
};

void BM_RaiseTo10Listeners(benchmark::State& state) {
    engine::testing::Harness h;
    EventManager bus;
    for (int i = 0; i < 10; ++i)
        bus.AddListener(GameObject::Create("L")->AddComponent<GoldListener>(), &GoldListener::OnGold);
    AddGoldEvent e;
    e.gold = 1;
    bus.Raise(e); // the first raise of the class
    // Read after the listeners are added and the first raise is done, so their allocations stay
    // out of the figure.
    const long before = g_allocations.load();
    for (auto _ : state) {
        bus.Raise(e);
        // Makes the compiler assume that memory is read and written here, so the listeners' totals
        // must really be stored on each pass.
        benchmark::ClobberMemory();
    }
    // The average per raise: 50 allocations over 100 iterations give 0.5. It takes in whatever
    // else in the program allocates during the loop.
    state.counters["allocs/raise"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaiseTo10Listeners);

class Bot : public Behaviour {
public:
    void OnEnable() override { ++enables; }
    int enables = 0;
};

void BM_PoolTakeAndGiveBack(benchmark::State& state) {
    engine::testing::Harness h;
    Templates::Register("BenchBot", [](GameObject& root) {
        root.AddComponent<Bot>();
        GameObject::Create("Body", root.transform());
    });
    framework::FastPool pool("BenchBot", GameObject::Create("Root")->transform(), true, 4, 0);
    const Vector3 at{1, 0, 2};
    // Each object goes back before the next is taken, so one at most is out and the loop times
    // reuse, not growth of the pool.
    for (auto _ : state) {
        GameObject* go = pool.FastInstantiate(at, Quat::identity, nullptr);
        pool.FastDestroy(go);
    }
}
BENCHMARK(BM_PoolTakeAndGiveBack);

class Agent : public framework::TickableBehaviour {
public:
    float t = 0;
    void OnTickableUpdated(float dt) override { t += dt; }
};

void BM_TickWalk1000(benchmark::State& state) {
    engine::testing::Harness h;
    for (int i = 0; i < 1000; ++i)
        GameObject::Create("A")->AddComponent<Agent>();
    // Lets the new agents settle before timing starts.
    h.Step(2);
    for (auto _ : state)
        h.Step();
    // Counts agent ticks, 1000 for each frame, so the reported rate also carries the rest of the
    // frame's cost.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TickWalk1000)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
