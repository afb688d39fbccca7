// The haven's entry in the state dump: the kinds restored and placed on this visit, in order, and whether
// the player flies and holds a ball; the traffic cars driving and the drivable cars.
#include "modes/Rezuv_Haven/Car/Car.h"
#include "modes/Rezuv_Haven/Car/DusklinCarController.h"
#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/PlayerWing.h"
#include "modes/Rezuv_Haven/RezuvHavenController.h"
#include "modes/Rezuv_Haven/Traffic/CarBotState.h"

#include "shell/manager/ModeLinks.h"
#include "shell/manager/ModeReport.h"

#include "engine/core/GameObject.h"

namespace Rezuv_Haven {
namespace {

// Each drivable car: whether the player drives it and its speed in m/s.
nlohmann::ordered_json Cars() {
    nlohmann::ordered_json cars = nlohmann::ordered_json::array();
    for (const engine::Ref<Car>& car : Car::Live()) {
        if (!car) continue;
        const DusklinCarController* controller = car->GetComponent<DusklinCarController>();
        cars.push_back({{"joined", car->isJoin}, {"speed", controller ? controller->Speed() : 0.f}});
    }
    return cars;
}

nlohmann::ordered_json Report() {
    const auto controller = RezuvHavenController::Instance();
    if (!controller) return nullptr;
    const PlayerWing* wing = WingPart();
    return nlohmann::ordered_json{{"restored", controller->RestoredKinds()},
                                  {"placed", controller->PlacedKinds()},
                                  {"flying", wing && wing->isUseWing},
                                  {"holdingBall", shell::ModeLinks::RezuvHaven().IsHasBasketball()},
                                  {"trafficCars", CarBotState::ActiveCount()},
                                  {"cars", Cars()}};
}

} // namespace

static const bool reported = shell::ModeReport::Register(shell::GameType::RezuvHaven, Report);

} // namespace Rezuv_Haven
