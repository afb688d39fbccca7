// Room 8, the bus yard: a fence closes the yard, so the bus is the way on. The player walks past the boss
// trigger (which wakes the guard pacing the strip behind the fence) and boards; the bus drives out through
// the yard and the player gets off in the gate yard. Two reward pick-ups stand by the entrance.
#include "modes/prison/content/PrisonBlocks.h"
#include "modes/prison/content/PrisonBots.h"
#include "modes/prison/content/PrisonRooms.h"
#include "modes/prison/content/PrisonWeapons.h"
#include "modes/prison/rooms/Buss.h"
#include "modes/prison/rooms/Zone6.h"

#include "shell/player/Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/VirtualCamera.h"

#include <array>

namespace prison {
namespace {

using engine::Vector3;
using namespace build;

constexpr int kRoom = 8;
const float kZ = layout::RoomStart(kRoom);
constexpr float kBusAt = 7.2f;   // m into the room: the bus's centre
constexpr float kFenceAt = 9.9f; // m into the room
constexpr float kRide = 40;      // m along +z
constexpr float kBusSpeed = 8;   // m/s
const Vector3 kBusSize{2.4f, 2.6f, 4};
const Vector3 kOutBus{2, 0, layout::RoomStart(kRoom + 1) + 2.5f}; // in the gate yard
const engine::Color kBusColor = engine::Color::FromHex(0xFBC02DFF);
const engine::Color kGlass = engine::Color::FromHex(0x4FC3F7FF);

Vector3 At(float x, float y, float in) {
    return {x, y, kZ + in};
}

Buss* Bus(engine::Transform* room) {
    engine::GameObject* go = Point("Buss", room, At(0, 0, kBusAt));
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(kBusSize);
    box->SetCenter({0, kBusSize.y / 2, 0});
    box->SetIsTrigger(true);
    Look("Body", go->transform(), At(0, 1.5f, kBusAt), {kBusSize.x, 2.2f, kBusSize.z}, kBusColor);
    Look("Windows", go->transform(), At(0, 2, kBusAt), {kBusSize.x + 0.02f, 0.6f, kBusSize.z - 0.6f}, kGlass);
    for (const float x : {-1.05f, 1.05f})
        for (const float in : {-1.3f, 1.3f})
            Look("Wheel", go->transform(), At(x, 0.35f, kBusAt + in), {0.3f, 0.7f, 0.7f}, kMetal);
    auto* bus = go->AddComponent<Buss>();
    bus->_rigidbody = body;
    bus->_collider = box;
    bus->end = go->transform()->localPosition() + Vector3{0, 0, kRide};
    bus->speed = kBusSpeed;
    return bus;
}

// The camera that rides behind the bus, off until the player boards.
engine::GameObject* BusCamera(engine::Transform* room, Buss* bus) {
    engine::GameObject* go = Point("camFollowBus", room, At(0, 4, kBusAt - 9));
    auto* cam = go->AddComponent<engine::VirtualCamera>();
    cam->follow = bus->transform();
    cam->lookAt = bus->transform();
    cam->body = engine::VirtualCamera::Body::Follow;
    cam->aim = engine::VirtualCamera::Aim::LookAt;
    cam->followOffset = {0, 4, -9};
    cam->priority = 30;
    go->SetActive(false);
    return go;
}

// Behind the fence a strip closed by the yard gate, where the guard paces once the boss trigger fires.
void GuardStrip(engine::Transform* room, TriggerBoss* sensor) {
    Solid("YardFence", room, At(0, layout::kWallHeight / 2, kFenceAt),
          {layout::kRoomWidth, layout::kWallHeight, 0.2f}, kMetal);
    Solid("YardGate", room, At(0, layout::kWallHeight / 2, layout::kRoomLength),
          {layout::kDoorWidth, layout::kWallHeight, 0.3f}, kMetal);
    const float in = (kFenceAt + layout::kRoomLength) / 2;
    const std::array<Vector3, 3> patrol{At(-3.2f, 0, in), At(3.2f, 0, in), At(0, 0, in)};
    content::MakePolice(room, At(0, 0, in), patrol, sensor);
}

void FurnishBusYard(engine::Transform* room, const Fennick_reskin::PropTimings&) {
    auto* zone = room->gameObject()->AddComponent<Zone6>();
    zone->ID = kRoom;
    auto* sensor = Trigger("TriggerBoss", room, At(0, 1, 4.6f), {layout::kRoomWidth, 2, 0.8f})
                       ->AddComponent<TriggerBoss>();
    zone->Sensor = sensor;
    Buss* bus = Bus(room);
    zone->Buss = bus;
    zone->camFollowBus = BusCamera(room, bus);
    zone->pointOutBus = Point("pointOutBus", room, kOutBus)->transform();
    zone->arrow = Look("arrow", room, At(0, 3.2f, kBusAt - 2.6f), {0.4f, 0.4f, 0.8f}, kSignal);
    zone->bazookaReward = content::MakeWeaponPickUp(room, "bazookaReward", At(-3, 0, 3),
                                                    shell::WeaponType::BazookaFruit, nullptr, true)
                              ->gameObject();
    zone->robotReward =
        content::MakeWeaponPickUp(room, "robotReward", At(3, 0, 3), shell::WeaponType::Robot, nullptr, true)
            ->gameObject();
    GuardStrip(room, sensor);
}

const bool registered = rooms::Register(kRoom, FurnishBusYard);

} // namespace
} // namespace prison
