// A frame of the Skarrow course: the player riding a moving platform, the six moving platforms, five ally
// runners walking and jumping the course's links. Booted from the boot scene to the hub, then the course.
#include "modes/skarrow/SkarrowCheckpoint.h"
#include "modes/skarrow/SkarrowController.h"
#include "modes/skarrow/SkarrowStageManager.h"
#include "modes/skarrow/bots/AllyParkourRunner.h"
#include "modes/skarrow/bots/SkarrowEnemyManager.h"
#include "modes/skarrow/props/SK_PlatfromMove.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collider.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SkarrowFrame(benchmark::State& state) {
    engine::testing::TempDir dir;
    engine::testing::HarnessOptions o;
    o.dataDir = dir.path();
    engine::testing::Harness h(o);
    shell::SetUpWorld(h.world());
    h.LoadScene(shell::BuildConstants::Scenes::loading);
    h.StepUntil([] { return engine::SceneManager::IsSceneLoaded(shell::BuildConstants::Scenes::home); },
                60 * 40);
    h.Step(2);
    h.LoadScene(shell::BuildConstants::Scenes::Skarrow, engine::LoadSceneMode::Additive);
    h.StepSeconds(1);
    auto stages = skarrow::SkarrowStageManager::Instance();
    auto controller = skarrow::SkarrowController::Instance();
    const auto manager = shell::GameManager::Instance();
    if (!stages || !controller || !manager) {
        state.SkipWithError("the course did not load");
        return;
    }
    controller->enemyManager->maxLevel = -1; // only the bench's runners
    std::vector<engine::Ref<skarrow::AllyParkourRunner>> runners;
    const auto spawn = [&](int i) {
        auto* r = manager->Pool.InstantiateAllyParkourRunner<skarrow::AllyParkourRunner>();
        r->transform()->SetPosition(stages->checkpoints[i % 5]->GetPoint());
        r->SetInfo(stages->checkpoints[i % 5 + 5]->GetPoint());
        r->isDontDestroy = true; // kept through the stall checks
        runners.emplace_back(r);
    };
    for (int i = 0; i < 5; ++i)
        spawn(i);
    // The player aboard the first moving platform.
    auto* mover = engine::FindObjectOfType<skarrow::SK_PlatfromMove>(false);
    auto* player = shell::GameController::Instance()->player.get();
    player->transform()->SetPosition(mover->transform()->position() + engine::Vector3(0, 0.3f, 0));
    engine::Collision ride;
    ride.collider = player->GetComponent<engine::Collider>();
    mover->OnCollisionStay(ride);
    h.Step(10);
    int frames = 0;
    for (auto _ : state) {
        h.Step();
        // Runners that arrive start again, so five are always walking.
        if (++frames % 240 == 0) {
            for (auto& r : runners) {
                r->isDontDestroy = false;
                r->DestroyAlly();
            }
            runners.clear();
            for (int i = 0; i < 5; ++i)
                spawn(i + frames / 240);
        }
    }
}
BENCHMARK(BM_SkarrowFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
