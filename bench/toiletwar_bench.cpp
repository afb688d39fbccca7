// A toilet-war frame: level 1 after Go, headless, with 16 bosses chasing and striking, their fireballs,
// the shared player and the HUD. The player takes no blows and the clock is held, so every frame is one
// of a match in full swing.
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"
#include "modes/Toilet_war/ToiletWarController.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerHealth.h"

#include "framework/ads/AdManager.h"
#include "framework/core/TickManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/testing/Harness.h"

#include "bench/BootedHub.h"

#include <benchmark/benchmark.h>

namespace {

Toilet_war::ToiletWarController* StartMatch(engine::testing::Harness& h) {
    bench::BootToHub(h);
    h.LoadScene(shell::ModeLinks::ToiletWar().GetSceneByLevel(), engine::LoadSceneMode::Additive);
    h.Step(1);
    auto* match = Toilet_war::ToiletWarController::Instance().get();
    match->DestroyAllBot();
    match->listBoss.clear();
    engine::Random::Script({0.999f}); // the larger draw: 16 bosses
    match->SpawnMonster();
    h.StepSeconds(3.1);
    return match;
}

void BM_MatchFrame(benchmark::State& state) {
    engine::testing::Harness h;
    auto* match = StartMatch(h);
    auto* player = shell::GameController::Instance()->player.get();
    h.StepSeconds(5); // the bosses find the player
    for (auto _ : state) {
        player->playerHealth->isTrigger = false;
        match->remingTime = 100;
        h.Step(1);
    }
    state.counters["bosses"] = static_cast<double>(match->listBoss.size());
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
