// The lava race, headless: a round frame on each map with all ten racers running while the lava rises,
// and a map's build with its navigation bake.
#include "modes/lava_mode/LMGameController.h"
#include "modes/lava_mode/Lava.h"
#include "modes/lava_mode/bots/LMEnemy.h"
#include "modes/lava_mode/bots/LMEnemyManager.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/player/Player.h"

#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using lava_mode::LavaMode::LMGameController;

struct Hub {
    engine::testing::TempDir dir;
    engine::testing::Harness h{Options(dir)};

    static engine::testing::HarnessOptions Options(const engine::testing::TempDir& d) {
        engine::testing::HarnessOptions o;
        o.dataDir = d.path();
        return o;
    }
    Hub() {
        shell::SetUpWorld(h.world());
        h.LoadScene(shell::BuildConstants::Scenes::loading);
        h.StepUntil([] { return engine::SceneManager::IsSceneLoaded(shell::BuildConstants::Scenes::home); },
                    60 * 40);
        h.StepSeconds(1);
    }
    static std::string Map(int n) { return "LM_Map_" + std::to_string(n); }
};

// Frames of the rise, racers kept alive in the lava so that all ten run throughout.
void BM_RoundFrame(benchmark::State& state) {
    Hub hub;
    const int n = static_cast<int>(state.range(0));
    hub.h.LoadScene(Hub::Map(n), engine::LoadSceneMode::Additive);
    hub.h.Step();
    LMGameController* c = LMGameController::Instance().get();
    c->_timeLavaWaitForRise = 0;
    hub.h.StepUntil([&] { return !c->Player()->isCannotMove; }, 60 * 10);
    hub.h.StepUntil([&] { return c->Lava()->IsRising(); }, 60 * 2);
    c->Player()->isCannotMove = true; // out of the drain: the round must not end
    for (const auto& e : c->Enemies()->ListEnemy())
        if (e) e->Info().HP = 1 << 30;
    int racers = 0;
    for (auto _ : state) {
        hub.h.Step();
        racers = static_cast<int>(c->Enemies()->ListEnemy().size());
    }
    state.counters["racers"] = racers;
    state.counters["rising"] = c->Lava()->IsRising() ? 1 : 0;
}
BENCHMARK(BM_RoundFrame)->DenseRange(1, 8)->Iterations(540)->Unit(benchmark::kMicrosecond);

// The frame that builds a map, bakes its navigation mesh and wakes its controller.
void BM_MapBuild(benchmark::State& state) {
    Hub hub;
    const std::string map = Hub::Map(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        hub.h.LoadScene(map, engine::LoadSceneMode::Additive);
        state.PauseTiming();
        engine::SceneManager::UnloadSceneAsync(std::string_view(map));
        hub.h.Step(2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MapBuild)->DenseRange(1, 8)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
