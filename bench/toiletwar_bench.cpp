// A toilet-war frame: level 1 after Go, headless, the whole match in full swing: 16 bosses chasing and
// striking, their fireballs, 7 online bots, both camera men unlocked and firing missiles, the heal boxes,
// the shared player and the HUD. Nobody dies (HP held high) and the clock is held, so every frame is one
// of the same fight. The camera men search the whole arena, so they always have a boss to fire at.
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"
#include "modes/Toilet_war/BotTw/BotOnline/TWBotOnlineController.h"
#include "modes/Toilet_war/CameraManTw/TwCameraManBehavior.h"
#include "modes/Toilet_war/CameraManTw/TwCameraManController.h"
#include "modes/Toilet_war/TWMissile.h"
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
#include "engine/physics/Collider.h"
#include "engine/testing/Harness.h"

#include "bench/BootedHub.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSturdy = 1000000; // HP nobody loses in a run

Toilet_war::ToiletWarController* StartMatch(engine::testing::Harness& h) {
    shell::GameManager* manager = bench::BootToHub(h);
    h.LoadScene(shell::ModeLinks::ToiletWar().GetSceneByLevel(), engine::LoadSceneMode::Additive);
    h.Step(1);
    auto* match = Toilet_war::ToiletWarController::Instance().get();
    match->DestroyAllBot();
    match->listBoss.clear();
    engine::Random::Script({0.999f}); // the larger draw: 16 bosses
    match->SpawnMonster();
    engine::Random::Script({0.999f}); // and 7 bots
    match->SpawnBot();
    match->SpawnHealBox();
    h.StepSeconds(3.1);
    auto* player = shell::GameController::Instance()->player.get();
    for (const auto& ref : match->listCameraManController) {
        auto* man = dynamic_cast<Toilet_war::TwCameraManController*>(ref.get());
        manager->PlayerProfile->ToiletWarProfile.CameramanFree = true;
        man->OnTriggerEnter(player->GetComponent<engine::Collider>());
        man->Hp = kSturdy;
        man->rangeAttack = 30; // a boss always in range, wherever the fight has gone
    }
    for (const auto& go : match->listBoss)
        go->GetComponent<Toilet_war::TwBossToiletController>()->Hp = kSturdy;
    for (const auto& go : match->listBot)
        go->GetComponent<Toilet_war::TWBotOnlineController>()->Hp = kSturdy;
    return match;
}

void BM_MatchFrame(benchmark::State& state) {
    engine::testing::Harness h;
    auto* match = StartMatch(h);
    auto* player = shell::GameController::Instance()->player.get();
    h.StepSeconds(5); // the bosses find the player and its camera men
    int attacking = 0, following = 0;
    for (auto _ : state) {
        player->playerHealth->isTrigger = false;
        match->remingTime = 100;
        h.Step(1);
    }
    for (const auto& ref : match->listCameraManController)
        if (auto* man = dynamic_cast<Toilet_war::TwCameraManController*>(ref.get())) {
            attacking += man->behavior->CurrentState == shell::AiState::Attack;
            following += static_cast<bool>(man->twPoint);
        }
    state.counters["bosses"] = static_cast<double>(match->listBoss.size());
    state.counters["bots"] = static_cast<double>(match->listBot.size());
    state.counters["healBoxes"] = static_cast<double>(match->listHealBox.size());
    state.counters["cameraMenFiring"] = attacking;
    state.counters["following"] = following;
    state.counters["missilesInFlight"] =
        static_cast<double>(engine::FindObjectsOfType<Toilet_war::TWMissile>(false).size());
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
