// The shell's boot: a fresh World on the simulated services, from the boot scene to the hub.
#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {

// Boots to the hub; returns the frames it took.
int BootToHome(const std::string& dataDir) {
    engine::testing::HarnessOptions o;
    o.dataDir = dataDir;
    engine::testing::Harness h(o);
    shell::SetUpWorld(h.world());
    h.LoadScene(shell::BuildConstants::Scenes::loading);
    int frames = 1;
    while (!engine::SceneManager::IsSceneLoaded(shell::BuildConstants::Scenes::home) && frames < 60 * 40) {
        h.Step();
        ++frames;
    }
    return frames;
}

// The whole boot on the file store in a fresh data folder (a first launch).
void BM_BootToHomeFirstLaunch(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        engine::testing::TempDir dir;
        frames = BootToHome(dir.path());
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToHomeFirstLaunch)->Unit(benchmark::kMillisecond);

// The same with a save already there.
void BM_BootToHomeWithSave(benchmark::State& state) {
    engine::testing::TempDir dir;
    BootToHome(dir.path());
    int frames = 0;
    for (auto _ : state)
        frames = BootToHome(dir.path());
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToHomeWithSave)->Unit(benchmark::kMillisecond);

// Reading the shell's data assets (what the boot's game manager does before it builds the save root).
void BM_LoadAssets(benchmark::State& state) {
    engine::testing::Harness h;
    auto* go = engine::GameObject::Create("GameManager");
    go->SetActive(false);
    auto* gm = go->AddComponent<shell::GameManager>();
    for (auto _ : state) {
        gm->LoadAssets();
        benchmark::DoNotOptimize(gm->ShopData.shopdata.size());
    }
}
BENCHMARK(BM_LoadAssets)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
