// The shell's per-reward and per-spawn costs: a cup award with its board save and flush on the file store,
// and a take and give-back of the shared pool.
#include "shell/content/ShellInstall.h"
#include "shell/content/ShellTemplates.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/Pool.h"
#include "shell/ui/LeaderBoardManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {

shell::GameManager* MakeGameManager() {
    auto* go = engine::GameObject::Create("GameManager");
    go->SetActive(false);
    auto* gm = go->AddComponent<shell::GameManager>();
    gm->LoadAssets();
    go->SetActive(true);
    return gm;
}

// One award of 15 cups on the file store: the profile's save, the 31 rows' save and both flushes.
void BM_AddPlayerCupsOnDisk(benchmark::State& state) {
    engine::testing::TempDir dir;
    engine::testing::HarnessOptions o;
    o.dataDir = dir.path();
    engine::testing::Harness h(o);
    shell::SetUpWorld(h.world());
    MakeGameManager();
    auto* board = engine::GameObject::Create("LeaderBoardPanel")->AddComponent<shell::LeaderBoardManager>();
    board->AddPlayerCups(15); // the first award builds the board
    for (auto _ : state)
        board->AddPlayerCups(15);
    state.counters["rows"] = static_cast<double>(board->leaderboardEntries.size());
}
BENCHMARK(BM_AddPlayerCupsOnDisk)->Unit(benchmark::kMillisecond);

// A take and a give-back of one kind, as a mode spawns and retires a block: the pool's own cost on a
// one-object template (arg 0), and with the authored placeholder, a box with a world-space label (arg 1).
void BM_PoolTakeAndGiveBack(benchmark::State& state) {
    engine::testing::Harness h;
    shell::SetUpWorld(h.world());
    engine::Templates::Register("BenchBlock", [](engine::GameObject&) {});
    shell::Fennick_reskin::Pool pool = shell::Fennick_reskin::Pool::Load();
    if (state.range(0) == 0) pool.blocks[1] = "BenchBlock";
    pool.InstantiateBlock(shell::BlockType::Square, {0, 0, 0}); // the pool exists and holds one
    for (auto _ : state) {
        engine::GameObject* go = pool.InstantiateBlock(shell::BlockType::Square, {1, 0, 2});
        pool.DestroyBlock(shell::BlockType::Square, go);
        benchmark::DoNotOptimize(go);
    }
}
BENCHMARK(BM_PoolTakeAndGiveBack)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
