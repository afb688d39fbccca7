// What the course tells the state dump: what the player holds and, room by room, the props that have fired
// (plates holding their box, opened locks and doors, pressed buttons).
#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/course/PrisonSave.h"
#include "modes/prison/props/Plates.h"
#include "modes/prison/props/Sensor.h"

#include "shell/manager/ModeReport.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace prison {
namespace {

// "Room/Prop": the prop's name under its room (the child of "Rooms" it belongs to).
std::string RoomPath(const engine::Transform* t) {
    std::string path = t->gameObject()->name;
    for (const engine::Transform* p = t->parent(); p && p->parent(); p = p->parent()) {
        if (p->parent()->gameObject()->name == "Rooms") return p->gameObject()->name + "/" + path;
    }
    return path;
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
    return {{"pickUp", player ? static_cast<int>(player->PickUpItemType) : 0},
            {"carry", player ? static_cast<int>(player->CarryItemType) : 0},
            {"fired", std::move(fired)}};
}

const bool registered = shell::ModeReport::Register(shell::GameType::WuzzleRezuv, Report);

} // namespace
} // namespace prison
