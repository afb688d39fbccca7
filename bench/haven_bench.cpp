// A frame of the craft haven, headless: the town with its HUD, hot bar and crosshair, the shared player
// walking back and forth on the stick, and the placement ray carrying a table's ghost over the ground;
// then the town with its traffic and a car driven.
#include "modes/Rezuv_Haven/Car/Car.h"
#include "modes/Rezuv_Haven/Car/DusklinCarController.h"
#include "modes/Rezuv_Haven/Car/DusklinTouchInput.h"
#include "modes/Rezuv_Haven/Car/PlayerCar.h"
#include "modes/Rezuv_Haven/Car/UiCarMove.h"
#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/MapSetUp.h"
#include "modes/Rezuv_Haven/PlayerBuildItem.h"
#include "modes/Rezuv_Haven/RezuvHavenController.h"
#include "modes/Rezuv_Haven/Traffic/CarBotState.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"
#include "modes/Rezuv_Haven/ui/Item.h"
#include "modes/Rezuv_Haven/ui/ItemSelectController.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/AudioData.h"
#include "shell/datas/BuildConstants.h"
#include "shell/content/ShellAudio.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/HomeItem.h"
#include "shell/ui/HomePanel.h"

#include "framework/ads/AdManager.h"
#include "framework/core/TickManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"

#include "bench/BootedHub.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The boot's managers, the hub, then the haven's card and its scene.
void EnterHaven(engine::testing::Harness& h) {
    bench::BootToHub(h, {.audio = true});
    for (const auto& card : shell::UIManager::Instance()->HomePanel->_homeItems)
        if (card->_homeInfo.gameType == shell::GameType::RezuvHaven) card->OnSelect();
    h.StepUntil(
        [] {
            const auto c = Rezuv_Haven::RezuvHavenController::Instance();
            return c && c->mapSetUp;
        },
        600);
    // Until the loading overlay has gone.
    h.StepSeconds(2);
}

void BM_HavenFrame(benchmark::State& state) {
    engine::testing::Harness h;
    EnterHaven(h);
    Rezuv_Haven::HotBar()->SlotAt(1)->GetItemIndex();
    engine::testing::UiDriver ui(h);
    // A finger on the stick's area, pushed up and down in turns.
    const engine::Vector2 stick = ui.CenterOf(ui.Find("UI/Canvas/floatingJoystick"));
    ui.PressAt(stick);
    const engine::Transform* player = shell::GameController::Instance()->player->transform();
    const engine::Vector3 start = player->position();
    float walked = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame % 240 == 0) ui.MoveTo(stick + engine::Vector2(0, frame % 480 == 0 ? 60.f : -60.f));
        ++frame;
        h.Step(1);
        walked = std::max(walked, engine::Distance(player->position(), start));
    }
    const auto* build = Rezuv_Haven::BuildPart();
    state.counters["ghostOnGround"] = build && build->isBuild ? 1 : 0;
    state.counters["walkedMetres"] = walked;
}
BENCHMARK(BM_HavenFrame)->Unit(benchmark::kMicrosecond);

// The town at full life: the ten traffic cars on the navigation mesh, the ambient bots, and the player
// driving car A in a wide circle on its wheel colliders, the HUD and the driving panel up.
void BM_TownFrame(benchmark::State& state) {
    engine::testing::Harness h;
    EnterHaven(h);
    h.StepUntil([] { return Rezuv_Haven::CarBotState::ActiveCount() >= 10; }, 60 * 60);
    Rezuv_Haven::DusklinCarController* car =
        Rezuv_Haven::Car::Live().front()->GetComponent<Rezuv_Haven::DusklinCarController>();
    Rezuv_Haven::PlayerCarPart()->currentCar = car;
    Rezuv_Haven::Hud()->objectCanUse = Rezuv_Haven::ObjectCanUseType::Car;
    Rezuv_Haven::Hud()->ClickItem();
    Rezuv_Haven::UiCarMove* panel = Rezuv_Haven::CarPanel();
    panel->btn_Throttle->GetComponent<Rezuv_Haven::DusklinTouchInput>()->ButtonDown();
    panel->btn_TurnLeft->GetComponent<Rezuv_Haven::DusklinTouchInput>()->ButtonDown();
    h.StepSeconds(2);
    float fastest = 0;
    for (auto _ : state) {
        h.Step(1);
        fastest = std::max(fastest, car->Speed());
    }
    state.counters["trafficCars"] = Rezuv_Haven::CarBotState::ActiveCount();
    state.counters["driven"] = car->car->isJoin ? 1 : 0;
    state.counters["carTopSpeed"] = fastest;
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
