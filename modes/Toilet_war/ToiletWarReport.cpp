// What the match tells the state dump: its state, the clock, every listed boss, the camera men, the bots
// (listed, and standing anywhere in the world) and the heal boxes left.
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"
#include "modes/Toilet_war/BotTw/BotOnline/TWBotOnlineController.h"
#include "modes/Toilet_war/CameraManTw/TwCameraManController.h"
#include "modes/Toilet_war/CameraManTw/TwCameraManBehavior.h"
#include "modes/Toilet_war/ToiletWarController.h"

#include "shell/manager/ModeReport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Toilet_war {
namespace {

// Rounds to two decimals: 1.236 becomes 1.24. Adding 0.0 turns a negative zero into a plain one,
// so -0.001 is reported as 0.0 and not -0.0.
double Round2(float v) {
    return std::round(static_cast<double>(v) * 100.0) / 100.0 + 0.0;
}

nlohmann::ordered_json Report() {
    const auto match = ToiletWarController::Instance();
    // Without a match the report is a JSON null rather than an object with empty fields.
    if (!match) return nullptr;
    nlohmann::ordered_json bosses = nlohmann::ordered_json::array();
    for (const auto& go : match->listBoss) {
        const auto* boss = go ? go->GetComponent<TwBossToiletController>() : nullptr;
        // Entries whose object or controller is gone are left out, so this array can be shorter
        // than listBoss.
        if (!boss) continue;
        // Positions are given on the ground plane, as x and z without the height.
        const engine::Vector3 p = boss->transform()->position();
        bosses.push_back({{"name", go->name},
                          {"position", {Round2(p.x), Round2(p.z)}},
                          {"hp", boss->Hp},
                          {"state", static_cast<int>(boss->currentState)},
                          {"fireBall", boss->attackType == ToiletAttackType::FireBall}});
    }
    nlohmann::ordered_json cameraMen = nlohmann::ordered_json::array();
    for (const auto& ref : match->listCameraManController) {
        // The authored list holds plain behaviours, so the cast picks out the camera men; an empty
        // slot gives null and is skipped too.
        const auto* man = dynamic_cast<const TwCameraManController*>(ref.get());
        if (!man) continue;
        const engine::Vector3 p = man->transform()->position();
        // A man without a behavior is reported as Idle, and "following" tells whether his twPoint
        // is set.
        cameraMen.push_back(
            {{"name", man->gameObject()->name},
             {"position", {Round2(p.x), Round2(p.z)}},
             {"hp", man->Hp},
             {"state", static_cast<int>(man->behavior ? man->behavior->CurrentState : shell::AiState::Idle)},
             {"following", static_cast<bool>(man->twPoint)},
             {"layer", man->gameObject()->layer}});
    }
    // The two bot counts can differ: a dead bot waiting for its give-back has left listBot but
    // still stands in the world.
    return {{"scene", match->NameCurrentScene()},
            {"state", static_cast<int>(match->toiletWarState)},
            {"remingTime", match->remingTime},
            {"bosses", std::move(bosses)},
            {"cameraMen", std::move(cameraMen)},
            {"bots", match->listBot.size()},
            {"botsInWorld", engine::FindObjectsOfType<TWBotOnlineController>(false).size()},
            {"healBoxes", match->listHealBox.size()}};
}

const bool registered = shell::ModeReport::Register(shell::GameType::ToiletWar, Report);

} // namespace
} // namespace Toilet_war
