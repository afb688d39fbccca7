// Room 7, the kitchen: the chef boss paces a pen of counters in the north-west corner (an island of the
// navigation mesh, so he never leaves it) while the player takes the bazooka and the food boxes along the
// east side and throws food at him over the counters. His death clears the counters and slides the exit door
// up; the boss music starts at the entrance.
#include "modes/prison/bots/Bot_Cheif.h"
#include "modes/prison/content/PrisonBlocks.h"
#include "modes/prison/content/PrisonBots.h"
#include "modes/prison/content/PrisonRooms.h"
#include "modes/prison/content/PrisonWeapons.h"
#include "modes/prison/rooms/Kitchen.h"
#include "modes/prison/rooms/Zone6.h"

#include "shell/player/Weapon.h"

#include "engine/core/GameObject.h"

#include <array>

namespace prison {
namespace {

using engine::Vector3;
using namespace build;

constexpr int kRoom = 7;
const float kZ = layout::RoomStart(kRoom);
constexpr float kPenX = -1.5f;      // the counter between the pen (west) and the way
constexpr float kPenFrom = 6;       // m into the room
constexpr float kPenTo = 11.5f;     // m into the room
constexpr float kCounterHeight = 1; // m: low enough to throw over
constexpr float kCounterDepth = 0.6f;
constexpr float kDoorRise = 3; // m the exit leaf slides up
const engine::Color kCounter = engine::Color::FromHex(0xECEFF1FF);
const engine::Color kPan = engine::Color::FromHex(0x37474FFF);

Vector3 At(float x, float y, float in) {
    return {x, y, kZ + in};
}

// The pen's counters and the pans on them: what the room hides once the chef is beaten.
std::vector<engine::Ref<engine::GameObject>> Counters(engine::Transform* room) {
    const float half = layout::kRoomWidth / 2;
    const float y = kCounterHeight / 2;
    const float westWidth = kPenX + half;
    std::vector<engine::Ref<engine::GameObject>> all{
        Solid("Counter", room, At(kPenX, y, (kPenFrom + kPenTo) / 2),
              {kCounterDepth, kCounterHeight, kPenTo - kPenFrom + kCounterDepth}, kCounter),
        Solid("Counter", room, At(-half + westWidth / 2, y, kPenFrom),
              {westWidth, kCounterHeight, kCounterDepth}, kCounter),
        Solid("Counter", room, At(-half + westWidth / 2, y, kPenTo),
              {westWidth, kCounterHeight, kCounterDepth}, kCounter),
    };
    for (const float in : {7.f, 8.75f, 10.5f})
        all.emplace_back(
            Look("Pan", room, At(kPenX, kCounterHeight + 0.05f, in), {0.45f, 0.1f, 0.45f}, kPan));
    return all;
}

// The exit: a leaf in the front doorway that slides up once the chef is down.
DoorActionBot* ExitDoor(engine::Transform* room) {
    const float z = kZ + layout::kRoomLength;
    engine::GameObject* go = Point("DoorActionBot", room, {0, 0, z});
    engine::GameObject* leaf =
        Solid("cua", go->transform(), {0, 1.4f, z}, {layout::kDoorWidth, 2.8f, 0.3f}, kMetal);
    auto* door = go->AddComponent<DoorActionBot>();
    door->cua = leaf->transform();
    door->pos_end = leaf->transform()->localPosition() + Vector3{0, kDoorRise, 0};
    return door;
}

void FurnishKitchen(engine::Transform* room, const Fennick_reskin::PropTimings&) {
    auto* kitchen = room->gameObject()->AddComponent<Kitchen>();
    kitchen->ID = kRoom;
    kitchen->allObj = Counters(room);

    const std::array<Vector3, 2> patrol{At(-2.9f, 0, 7.3f), At(-2.9f, 0, 10.6f)};
    Fennick_reskin::Bot_Cheif* chef = content::MakeChef(room, At(-2.9f, 0, 9), patrol);
    kitchen->botCheif = chef;

    DoorActionBot* door = ExitDoor(room);
    door->_botCheif = chef;
    kitchen->doorActionBot = door;

    kitchen->bazooKa =
        content::MakeWeaponPickUp(room, "BazookaFruit", At(2.2f, 0, 2.5f), shell::WeaponType::BazookaFruit)
            ->gameObject();
    for (const Vector3 at : {At(2.2f, 0, 4), At(2.2f, 0, 5.5f), At(2.2f, 0, 7)})
        content::MakeAmmobox(room, at);

    Trigger("TriggerBoss", room, At(0, 1, 1), {layout::kRoomWidth, 2, 0.8f})->AddComponent<TriggerBoss>();
}

const bool registered = rooms::Register(kRoom, FurnishKitchen);

} // namespace
} // namespace prison
