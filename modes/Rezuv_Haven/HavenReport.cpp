// The haven's entry in the state dump: the kinds restored and placed on this visit, in order, and whether
// the player flies and holds a ball.
#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/PlayerWing.h"
#include "modes/Rezuv_Haven/RezuvHavenController.h"

#include "shell/manager/ModeLinks.h"
#include "shell/manager/ModeReport.h"

namespace Rezuv_Haven {
namespace {

nlohmann::ordered_json Report() {
    const auto controller = RezuvHavenController::Instance();
    if (!controller) return nullptr;
    const PlayerWing* wing = WingPart();
    return nlohmann::ordered_json{{"restored", controller->RestoredKinds()},
                                  {"placed", controller->PlacedKinds()},
                                  {"flying", wing && wing->isUseWing},
                                  {"holdingBall", shell::ModeLinks::RezuvHaven().IsHasBasketball()}};
}

} // namespace

static const bool reported = shell::ModeReport::Register(shell::GameType::RezuvHaven, Report);

} // namespace Rezuv_Haven
