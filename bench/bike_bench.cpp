// A frame of the bike course, headless: the hub under scene 20 and the bike at top speed on the road's
// straight start, then one hovering mid-glide. Booted from the hub through the bike's card.
#include "modes/BikeMaster/BikeMasterController.h"
#include "modes/BikeMaster/bike/BicycleController.h"
#include "modes/BikeMaster/checkpoints/CheckPointControllerBike.h"

#include "shell/manager/UIManager.h"
#include "shell/ui/FloatingJoystick.h"
#include "shell/ui/HomeItem.h"
#include "shell/ui/HomePanel.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include "bench/BootedHub.h"

#include <benchmark/benchmark.h>

namespace {

using BikeMaster::BikeMasterController;

// The hub, the bike's card, then the course with its first bike out.
BikeMasterController* EnterCourse(engine::testing::Harness& h) {
    bench::BootToHub(h, {.audio = true});
    for (const auto& card : shell::UIManager::Instance()->HomePanel->_homeItems)
        if (card->_homeInfo.gameType == shell::GameType::BikeMaster) card->OnSelect();
    h.StepUntil(
        [] {
            const auto c = BikeMasterController::Instance();
            return c && c->bicycleController;
        },
        600);
    h.StepSeconds(2);
    const auto c = BikeMasterController::Instance();
    return c && c->bicycleController ? c.get() : nullptr;
}

// Back on checkpoint 0's spot at top speed.
void Relaunch(BikeMasterController* c) {
    c->checkPointControllerBike->SetPositionPlayer();
    c->bicycleController->rb->SetVelocity({0, 0, c->bicycleController->topSpeed});
}

void BM_BikeTopSpeedFrame(benchmark::State& state) {
    engine::testing::Harness h;
    BikeMasterController* c = EnterCourse(h);
    if (!c) {
        state.SkipWithError("the course did not load");
        return;
    }
    shell::UIManager::Instance()->floatingJoystick->input = {0, 1};
    Relaunch(c);
    h.Step(10);
    int frames = 0;
    for (auto _ : state) {
        h.Step();
        // Three seconds along the straight start, then back to it.
        if (++frames % 180 == 0) Relaunch(c);
    }
}
BENCHMARK(BM_BikeTopSpeedFrame)->Unit(benchmark::kMicrosecond);

void BM_BikeGlideFrame(benchmark::State& state) {
    engine::testing::Harness h;
    BikeMasterController* c = EnterCourse(h);
    if (!c) {
        state.SkipWithError("the course did not load");
        return;
    }
    TrundleScripts::BicycleController* bike = c->bicycleController.get();
    bike->flyDuration = 1e9f; // a hover that outlasts the run
    bike->UseUmbrella();
    h.StepSeconds(4);
    if (!bike->isUmbrellaFlying) {
        state.SkipWithError("no glide");
        return;
    }
    for (auto _ : state)
        h.Step();
}
BENCHMARK(BM_BikeGlideFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
