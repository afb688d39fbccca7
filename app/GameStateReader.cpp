/*
 * Builds the JSON picture of the running game: the player, the camera rig and the mode's own
 * report. GameState finds the live objects and passes them to the small helpers, which only read.
 * Objects that do not exist become null, so the three top-level keys are present in each result.
 */
#include "app/GameReaders.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/manager/GameController.h"
#include "shell/manager/ModeReport.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerBooster.h"
#include "shell/player/PlayerOutFit.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace app {
namespace {

using Json = nlohmann::ordered_json;

double Round3(float v) {
    // Rounds to three decimals in double precision: 1.23456 becomes 1234.56, then 1235, then
    // 1.235. A tiny negative such as -0.0004 rounds to -0.0, which adding 0.0 turns into 0.0.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0 + 0.0; // + 0.0: no "-0.0"
}

// Which body the player wears: 0 the normal one, n the premium outfit n.
int BodyOf(const shell::Fennick_reskin::Player& player) {
    const auto* outFit = player.plyaerOutFit.get();
    if (!outFit) return 0;
    // The outfit's current animator is looked up in its list, and the position found is the body
    // number. No match gives 0, the same answer as the normal body.
    for (std::size_t i = 0; i < outFit->anim.size(); ++i)
        if (outFit->anim[i] == outFit->animatorCur) return static_cast<int>(i);
    return 0;
}

Json PlayerState(const shell::Fennick_reskin::Player& player) {
    const engine::Vector3 p = player.transform()->position();
    // Created as an array so that a player without boosters gives [] and not null.
    Json boosters = Json::array();
    if (player.playerBooster)
        for (const auto type : player.playerBooster->BoosterTypes)
            boosters.push_back(std::string(shell::EnumName(type)));
    return Json{{"position", Json::array({Round3(p.x), Round3(p.y), Round3(p.z)})},
                {"grounded", player.isGrounded},
                {"isDie", player.isDie},
                {"isCannotMove", player.isCannotMove},
                {"speed", Round3(player.playerConfig.speed)},
                {"body", BodyOf(player)},
                {"boosters", std::move(boosters)}};
}

// The camera rig: the root's pitch (signed) and yaw in degrees, and the camera's distance behind it.
Json RigState(const shell::FollowPlayer& rig) {
    return Json{
        {"pitch", Round3(rig.Pitch())}, {"yaw", Round3(rig.Yaw())}, {"distance", Round3(rig.Distance())}};
}

} // namespace

nlohmann::ordered_json GameState() {
    const auto controller = shell::GameController::Instance();
    const auto* player = controller ? controller->player.get() : nullptr;
    const auto rig = shell::FollowPlayer::Instance();
    // The report is asked for even without a controller, with the mode None, so "mode" does not
    // depend on a round being active.
    Json mode = shell::ModeReport::Report(controller ? controller->GameType : shell::GameType::None);
    return Json{{"player", player ? PlayerState(*player) : Json(nullptr)},
                {"rig", rig ? RigState(*rig) : Json(nullptr)},
                {"mode", std::move(mode)}};
}

} // namespace app
