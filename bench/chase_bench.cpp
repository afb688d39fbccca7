// A headless frame of a chase round on the warehouse map with ten bots and ten monsters, the player
// standing in the open, the HUD started (its timer and monster arrows run).
#include "modes/chase/ChasePlay.h"
#include "modes/chase/MapTungTungController.h"
#include "modes/chase/UI/ChaseModePanel.h"
#include "modes/chase/monsters/MonsterController.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"

#include "framework/ads/AdManager.h"
#include "framework/core/TickManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/testing/Harness.h"

#include "bench/BootedHub.h"

#include <benchmark/benchmark.h>

namespace {

// The boot's managers, the hub, then the map selection's Play on map 1; the monsters topped up to ten.
chase::MapTungTungController* OpenRound(engine::testing::Harness& h) {
    shell::GameManager* manager = bench::BootToHub(h);
    engine::Random::InitState(3);
    chase::PlayMap(1, chase::FirstUnlockedMonsters(3));
    h.StepUntil([] { return chase::MapTungTungController::Instance() != nullptr; }, 600);
    if (auto* intro =
            dynamic_cast<chase::ChaseModeTimeCount*>(shell::UIManager::Instance()->chaseModeTimeCount.get()))
        intro->HideInfo();
    h.StepSeconds(6); // the ten bots are out
    chase::MapTungTungController* map = chase::MapTungTungController::Instance().get();
    for (int i = 3; map && static_cast<int>(map->activeMonsters.size()) < 10; ++i) {
        const auto type = static_cast<shell::MonsterType>(i);
        const auto& point = map->monsterTransforms[i % map->monsterTransforms.size()];
        auto* monster = manager->Pool.InstantiateMonster<chase::MonsterController>(type, point->position());
        monster->Init();
        map->RegisterMonster(monster);
    }
    h.Step(2);
    return map;
}

void BM_ChaseRoundFrame(benchmark::State& state) {
    engine::testing::Harness h;
    engine::Debug::SetLogEnabled(false);
    chase::MapTungTungController* map = OpenRound(h);
    state.counters["bots_at_start"] = map ? static_cast<double>(map->activeAIs.size()) : 0;
    for (auto _ : state)
        h.Step(1);
    state.counters["monsters"] = map ? static_cast<double>(map->activeMonsters.size()) : 0;
    state.counters["bots"] = map ? static_cast<double>(map->activeAIs.size()) : 0;
}
// Five seconds of play a repetition, each from a fresh round: the round itself changes as it runs.
BENCHMARK(BM_ChaseRoundFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
