// Room 3, the armoury: the spoon on its rack, the cabinet it breaks open for the key, and the locked door
// to the guard hall, whose turning key wakes the hall's guard; a closet any weapon breaks. A restart at
// checkpoint 3 puts the cabinet, the door and the key back (RoomPolice).
#include "modes/prison/content/PrisonBlocks.h"
#include "modes/prison/content/PrisonBots.h"
#include "modes/prison/content/PrisonRooms.h"
#include "modes/prison/content/PrisonWeapons.h"
#include "modes/prison/props/Locks.h"
#include "modes/prison/props/RoomPolice.h"

#include "engine/core/GameObject.h"

#include <array>

namespace prison {
namespace {

using engine::Vector3;
using namespace build;
using namespace Fennick_reskin;

constexpr int kRoom = 3;
const float kZ = layout::RoomStart(kRoom);
const float kHall = layout::RoomStart(kRoom + 1); // the guard hall's wall, the door's line
const engine::Color kKeyColor = engine::Color::FromHex(0xFFB300FF);
const engine::Color kSpoonColor = engine::Color::FromHex(0xCFD8DCFF);

Vector3 At(float x, float y, float in) {
    return {x, y, kZ + in};
}

// The spoon lies on the way past the checkpoint, by its rack.
void Rack(engine::Transform* room) {
    Solid("Rack", room, At(-1.3f, 0.5f, 5.5f), {0.6f, 1, 1.6f}, kWood);
    content::MakeWeaponPickUp(room, "Spoon", At(0, 0, 5.5f), shell::WeaponType::Spoon);
}

// The key cabinet beside the way: its door shows until the spoon breaks it, and its trigger reaches
// across the way.
void KeyCabinet(engine::Transform* room) {
    Solid("CabinetBody", room, At(1.5f, 1, 8), {0.8f, 2, 1.2f}, kWood);
    engine::GameObject* go = Trigger("Cabinet", room, At(0.35f, 1, 8), {2.3f, 2, 1.6f});
    auto* cabinet = go->AddComponent<Cabinet>();
    cabinet->cua = Look("cua", go->transform(), At(1.05f, 1, 8), {0.1f, 1.8f, 1.1f}, kMetal);
    engine::GameObject* ef = Look("ef", go->transform(), At(0.9f, 1, 8), {0.6f, 0.6f, 0.6f}, kSignal);
    ef->SetActive(false);
    cabinet->ef = ef;
    engine::GameObject* key =
        Look("key", go->transform(), At(0.9f, 1.2f, 8), {0.1f, 0.35f, 0.06f}, kKeyColor);
    key->SetActive(false);
    cabinet->key = key;
}

// The hall door fills the front doorway; hinged on the east, it swings into the hall.
DoorKey* HallDoor(engine::Transform* room, const PropTimings& timings) {
    const float half = layout::kDoorWidth / 2;
    engine::GameObject* go = Trigger("DoorKey", room, {0, 1, kHall - 0.8f}, {layout::kDoorWidth, 2, 1});
    engine::GameObject* hinge = Point("Hinge", go->transform(), {half, 0, kHall});
    Solid("Leaf", hinge->transform(), {0, 1.4f, kHall}, {layout::kDoorWidth, 2.8f, 0.2f}, kMetal)
        ->transform()
        ->SetLocalPosition({-half, 1.4f, 0});
    engine::GameObject* key =
        Look("Key", go->transform(), {half - 0.4f, 1.1f, kHall - 0.15f}, {0.08f, 0.3f, 0.05f}, kKeyColor);
    return KeyLock(go, hinge->transform(), key, timings.lockOpenSeconds);
}

// The hall's guard, asleep at his post in the railed bay east of the hall's first stretch until the hall
// door's key turns. The gap between the rail and the hall's door wall, past the swung hall door, lets the
// player in but is narrower than the guard, so he never leaves the bay: only a player who steps in is
// struck.
void HallGuard(engine::Transform* room, DoorKey* door) {
    constexpr float kRailX = 1.7f, kRailTo = 2.95f; // m into the hall; the gap runs on to its door wall
    constexpr float kRailHeight = 1.2f;
    Solid("GuardRail", room, {kRailX, kRailHeight / 2, kHall + kRailTo / 2}, {0.15f, kRailHeight, kRailTo},
          kMetal);
    // Corners of the bay, more than 3 m apart: a guard only looks for the player on his way to a point
    // at least that far.
    const std::array<Vector3, 3> patrol{Vector3{2.3f, 0, kHall + 0.4f}, Vector3{3.7f, 0, kHall + 3.6f},
                                        Vector3{3.7f, 0, kHall + 0.4f}};
    content::MakePolice(room, {2.4f, 0, kHall + 0.5f}, patrol, door);
}

// A closet in the west wall, shut by a door any weapon breaks.
void Closet(engine::Transform* room) {
    Solid("ClosetSide", room, At(-3.4f, 1.2f, 7.9f), {1.2f, 2.4f, 0.2f}, kWall);
    Solid("ClosetSide", room, At(-3.4f, 1.2f, 10.1f), {1.2f, 2.4f, 0.2f}, kWall);
    engine::GameObject* spoon = Look("spoon", room, At(-3.6f, 1, 9), {0.08f, 0.5f, 0.08f}, kSpoonColor);
    content::MakeDoorBreak(room, At(-2.75f, 1.2f, 9), {0.15f, 2.4f, 2}, spoon);
}

void FurnishArmoury(engine::Transform* room, const PropTimings& timings) {
    room->gameObject()->AddComponent<RoomPolice>()->ID = kRoom;
    Rack(room);
    KeyCabinet(room);
    Closet(room);
    HallGuard(room, HallDoor(room, timings));
}

const bool registered = rooms::Register(kRoom, FurnishArmoury);

} // namespace
} // namespace prison
