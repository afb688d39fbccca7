// What the course tells the state dump: the saved checkpoint, the weapon and food in hand, and every bot
// of scene 3 (awake once it has a brain; the chef's health).
#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/bots/Bot.h"
#include "modes/prison/bots/Bot_Cheif.h"
#include "modes/prison/course/PrisonSave.h"

#include "shell/manager/ModeReport.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <array>
#include <cmath>

namespace prison {
namespace {

constexpr std::array<const char*, 5> kStates{"Idle", "Move", "Attack", "Follow", "Die"};

double Round2(float v) {
    return std::round(static_cast<double>(v) * 100.0) / 100.0 + 0.0;
}

nlohmann::ordered_json Report() {
    if (!RezuvPrisonController::Instance()) return nullptr;
    nlohmann::ordered_json bots = nlohmann::ordered_json::array();
    for (const Fennick_reskin::Bot* bot : engine::FindObjectsOfType<Fennick_reskin::Bot>(true)) {
        const engine::Vector3 p = bot->transform()->position();
        const auto state = static_cast<std::size_t>(bot->monsterState);
        nlohmann::ordered_json entry{{"name", bot->gameObject()->name},
                                     {"position", {Round2(p.x), Round2(p.z)}},
                                     {"shown", bot->gameObject()->activeInHierarchy()},
                                     {"awake", bot->Behaviour != nullptr},
                                     {"state", state < kStates.size() ? kStates[state] : "?"}};
        if (const auto* chef = dynamic_cast<const Fennick_reskin::Bot_Cheif*>(bot)) entry["hp"] = chef->hpCur;
        bots.push_back(std::move(entry));
    }
    const shell::Fennick_reskin::Player* player = SharedPlayer();
    return {{"checkPoint", SavedCheckPoint()},
            {"food", player ? player->bulletCount : 0},
            {"bots", std::move(bots)}};
}

const bool registered = shell::ModeReport::Register(shell::GameType::WuzzleRezuv, Report);

} // namespace
} // namespace prison
