// The prison course's costs, headless: the scene-3 frame in which the player reaches a checkpoint (save and
// flush, event, zones, popup, the coin and cup fly-ins starting), against a plain frame of the course, a
// frame of the furnished rooms with every prop running and the player riding the yard's platform, and a
// frame with the bots at work.
#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/bots/Bot_Cheif.h"
#include "modes/prison/bots/Bot_MPolice.h"
#include "modes/prison/content/PrisonBots.h"
#include "modes/prison/course/CheckPoint.h"
#include "modes/prison/course/CheckPointController.h"
#include "modes/prison/ui/CheckPointUi.h"
#include "modes/prison/weapons/Bullet.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/BoosterType.h"
#include "shell/player/Bullet.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerBooster.h"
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

#include <array>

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

// Three guards chasing and the chef fighting round a shielded player (so that the chase goes on: paths and
// ground rays every frame), with food thrown at the chef four times a second.
void BM_BotsFrame(benchmark::State& state) {
    engine::testing::Harness h;
    OpenCourse(h);
    namespace content = prison::content;
    using engine::Vector3;
    shell::Fennick_reskin::Player& player = *shell::GameController::Instance()->player;
    auto& points = prison::RezuvPrisonController::Instance()->checkPointController->listCheckPoint;
    // The guard hall's first 4 m, clear of its furniture; its checkpoint counts as reached already.
    points[4]->checkPointState = CheckPointState::completed;
    const Vector3 at = points[4]->transform()->position() + Vector3{0, 0, 0.5f};
    player.transform()->SetPosition(at);
    player.playerBooster->BoosterTypes.push_back(shell::Fennick_reskin::BoosterType::shield);
    engine::Transform* course = engine::GameObject::Find("Course")->transform();
    const std::array<Vector3, 3> patrol{at + Vector3{-3, 0, 1}, at + Vector3{3, 0, 1}, at + Vector3{0, 0, -2}};
    for (const float x : {-3.f, 0.f, 3.f}) {
        auto* guard = content::MakePolice(course, at + Vector3{x, 0, 1}, patrol, nullptr);
        h.Step(1);
        guard->WakeUp();
    }
    prison::Fennick_reskin::Bot_Cheif* chef = content::MakeChef(course, at + Vector3{0, 0, -2}, patrol);
    chef->HpMax = chef->hpCur = 1e6f; // he fights on however much food lands
    h.StepSeconds(1);
    shell::GameManager& manager = *shell::GameManager::Instance();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 15 == 0)
            if (auto* food = manager.Pool.InstantiateBullet<shell::Fennick_reskin::Bullet>()) {
                food->transform()->SetPosition(player.transform()->position() + Vector3{0, 1, 0});
                food->SetInfo(frame % 8, chef->transform()->position() - food->transform()->position());
            }
        h.Step(1);
    }
    // What the frames were doing: bots on the chase and food in the air at the end, food that hit the chef.
    int chasing = 0, flying = 0;
    for (const auto* bot : engine::FindObjectsOfType<prison::Fennick_reskin::Bot>(false))
        chasing += bot->monsterState == shell::Fennick_reskin::MonsterState::Follow;
    for (const auto* food : engine::FindObjectsOfType<prison::Fennick_reskin::Bullet>(false))
        flying += food->isMove;
    state.counters["chasing"] = chasing;
    state.counters["flying"] = flying;
    state.counters["hits"] = chef->HpMax - chef->hpCur;
}
BENCHMARK(BM_BotsFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
