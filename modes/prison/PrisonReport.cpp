// What the course tells the state dump: the saved checkpoint, what the player holds (pick-up, carried item,
// food), room by room the props that have fired (plates holding their box, opened locks and doors, pressed
// buttons), and every bot of scene 3 (thinking while its brain runs: a guard is asleep before his sensor
// fires and after each restart; the chef's health).
#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/bots/Bot.h"
#include "modes/prison/bots/BotBehaviour.h"
#include "modes/prison/bots/Bot_Cheif.h"
#include "modes/prison/course/PrisonSave.h"
#include "modes/prison/props/Plates.h"
#include "modes/prison/props/Sensor.h"

#include "shell/manager/ModeReport.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace prison {
namespace {

constexpr std::array<const char*, 5> kStates{"Idle", "Move", "Attack", "Follow", "Die"};

double Round2(float v) {
    return std::round(static_cast<double>(v) * 100.0) / 100.0 + 0.0;
}

// "Room/Prop": the prop's name under its room (the child of "Rooms" it belongs to).
std::string RoomPath(const engine::Transform* t) {
    std::string path = t->gameObject()->name;
    for (const engine::Transform* p = t->parent(); p && p->parent(); p = p->parent()) {
        if (p->parent()->gameObject()->name == "Rooms") return p->gameObject()->name + "/" + path;
    }
    return path;
}

nlohmann::ordered_json Bots() {
    nlohmann::ordered_json bots = nlohmann::ordered_json::array();
    for (const Fennick_reskin::Bot* bot : engine::FindObjectsOfType<Fennick_reskin::Bot>(true)) {
        const engine::Vector3 p = bot->transform()->position();
        const auto state = static_cast<std::size_t>(bot->monsterState);
        nlohmann::ordered_json entry{{"name", RoomPath(bot->transform())},
                                     {"position", {Round2(p.x), Round2(p.z)}},
                                     {"shown", bot->gameObject()->activeInHierarchy()},
                                     {"thinking", bot->Behaviour && bot->Behaviour->isCalculating},
                                     {"state", state < kStates.size() ? kStates[state] : "?"}};
        if (const auto* chef = dynamic_cast<const Fennick_reskin::Bot_Cheif*>(bot)) entry["hp"] = chef->hpCur;
        bots.push_back(std::move(entry));
    }
    return bots;
}

nlohmann::ordered_json Report() {
    if (!RezuvPrisonController::Instance()) return nullptr;
    std::vector<std::string> fired;
    for (const auto* sensor : engine::FindObjectsOfType<Fennick_reskin::Sensor>(false))
        if (sensor->status) fired.push_back(RoomPath(sensor->transform()));
    for (const auto* door : engine::FindObjectsOfType<Fennick_reskin::Door_scifi>(false))
        if (door->status) fired.push_back(RoomPath(door->transform()));
    std::sort(fired.begin(), fired.end());
    const shell::Fennick_reskin::Player* player = SharedPlayer();
    return {{"checkPoint", SavedCheckPoint()},
            {"pickUp", player ? static_cast<int>(player->PickUpItemType) : 0},
            {"carry", player ? static_cast<int>(player->CarryItemType) : 0},
            {"food", player ? player->bulletCount : 0},
            {"fired", std::move(fired)},
            {"bots", Bots()}};
}

const bool registered = shell::ModeReport::Register(shell::GameType::WuzzleRezuv, Report);

} // namespace
} // namespace prison
