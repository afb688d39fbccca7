// Room 9, the gate yard, the course's two endings: the gate at its far end (CheckPointWin, built with the
// course) and the helicopter on its pad by the east wall, which flies the player out to the win.
#include "modes/prison/content/PrisonBlocks.h"
#include "modes/prison/content/PrisonRooms.h"
#include "modes/prison/rooms/Hellicorp.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/VirtualCamera.h"

namespace prison {
namespace {

using engine::Vector3;
using namespace build;

constexpr int kRoom = 9;
const float kZ = layout::RoomStart(kRoom);
const Vector3 kPadAt{2.4f, 0, kZ + 6};
const Vector3 kFlightEuler{0, 90, 0}; // faces out of the course, east
const Vector3 kFlightEnd{60, 30, 0};  // m from the pad: out east and up
const Vector3 kCabin{2, 1.6f, 3};
const engine::Color kHeli = engine::Color::FromHex(0x2E7D32FF);
const engine::Color kPad = engine::Color::FromHex(0xFFEB3BFF);

void Helicopter(engine::Transform* room) {
    engine::GameObject* pad = Point("HelicopterPad", room, kPadAt);
    Look("Pad", pad->transform(), kPadAt + Vector3{0, 0.02f, 0}, {2.6f, 0.04f, 3.4f}, kPad);
    engine::GameObject* go = Point("Hellicorp", pad->transform(), kPadAt);
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(kCabin);
    box->SetCenter({0, kCabin.y / 2, 0});
    box->SetIsTrigger(true);
    Look("Cabin", go->transform(), kPadAt + Vector3{0, 0.9f, 0}, kCabin, kHeli);
    Look("Tail", go->transform(), kPadAt + Vector3{0, 1.2f, -2.5f}, {0.3f, 0.3f, 2.2f}, kHeli);
    Look("Rotor", go->transform(), kPadAt + Vector3{0, 1.9f, 0}, {4.5f, 0.05f, 0.3f}, kMetal);
    auto* heli = go->AddComponent<Hellicorp>();
    heli->euler1 = kFlightEuler;
    heli->localPos1 = kFlightEnd;

    // The camera that watches the flight from the yard, off until the player climbs in.
    engine::GameObject* eye = Point("camfollow", room, {-2, 5, kZ + 1});
    auto* cam = eye->AddComponent<engine::VirtualCamera>();
    cam->lookAt = go->transform();
    cam->aim = engine::VirtualCamera::Aim::LookAt;
    cam->priority = 30;
    eye->SetActive(false);
    heli->camfollow = eye;
}

void FurnishGateYard(engine::Transform* room, const Fennick_reskin::PropTimings&) {
    Helicopter(room);
}

const bool registered = rooms::Register(kRoom, FurnishGateYard);

} // namespace
} // namespace prison
