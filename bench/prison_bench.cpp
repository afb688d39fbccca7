// The prison course's costs, headless: the scene-3 frame in which the player reaches a checkpoint (save and
// flush, event, zones, popup, the coin and cup fly-ins starting), against a plain frame of the course, and a
// frame of the furnished rooms with every prop running and the player riding the yard's platform.
#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/course/CheckPoint.h"
#include "modes/prison/course/CheckPointController.h"
#include "modes/prison/ui/CheckPointUi.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/ui/LoadingInGame.h"

#include "framework/ads/AdManager.h"
#include "framework/core/TickManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include "bench/BootedHub.h"

#include <benchmark/benchmark.h>

namespace {

// The boot's managers, the hub, then scene 3 from checkpoint 0 as the home card loads it.
void OpenCourse(engine::testing::Harness& h) {
    bench::BootToHub(h);
    shell::UIManager::Instance()->LoadingInGame->LoadScene(shell::BuildConstants::Scenes::RezuvPrison);
    h.StepUntil([] { return prison::RezuvPrisonController::Instance().get() != nullptr; }, 600);
    h.StepSeconds(2);
}

prison::CheckPoint& FirstToReach() {
    return *prison::RezuvPrisonController::Instance()->checkPointController->listCheckPoint[1];
}

// The store on disk, so that the reach's save pays for its flush.
engine::testing::HarnessOptions OnDisk(const engine::testing::TempDir& dir) {
    engine::testing::HarnessOptions o;
    o.dataDir = dir.path();
    return o;
}

void BM_CheckPointReachedFrame(benchmark::State& state) {
    engine::testing::TempDir dir;
    engine::testing::Harness h(OnDisk(dir));
    OpenCourse(h);
    prison::CheckPoint& point = FirstToReach();
    shell::Fennick_reskin::Player& player = *shell::GameController::Instance()->player;
    auto* popup =
        dynamic_cast<prison::Fennick_reskin::CheckPointUi*>(shell::UIManager::Instance()->checkPointUi.get());
    for (auto _ : state) {
        state.PauseTiming();
        popup->Close();
        h.StepSeconds(1.5); // the last reach's fly-ins land
        point.checkPointState = CheckPointState::none;
        player.transform()->SetPosition(point.transform()->position());
        state.ResumeTiming();
        h.Step(1);
    }
}
BENCHMARK(BM_CheckPointReachedFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_CourseFrame(benchmark::State& state) {
    engine::testing::Harness h;
    OpenCourse(h);
    for (auto _ : state)
        h.Step(1);
}
BENCHMARK(BM_CourseFrame)->Unit(benchmark::kMicrosecond);

// Fans, lasers, the fireballs in the gutter (three or four live at once), the lava's scroll, the wind and
// the moving floors all run; the player stands on the yard's platform over the lava and rides it.
void BM_RoomsFrame(benchmark::State& state) {
    engine::testing::Harness h;
    OpenCourse(h);
    engine::GameObject* platform = engine::GameObject::Find("Course/Rooms/Yard/ParentObject");
    shell::Fennick_reskin::Player& player = *shell::GameController::Instance()->player;
    player.transform()->SetPosition(platform->transform()->position() + engine::Vector3(0, 0.1f, 0));
    h.StepSeconds(8);
    if (player.transform()->parent() != platform->transform()) state.SkipWithError("not riding the platform");
    for (auto _ : state)
        h.Step(1);
}
BENCHMARK(BM_RoomsFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
