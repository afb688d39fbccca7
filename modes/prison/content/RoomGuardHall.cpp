// Room 4, the guard hall: a swinging door on the way and a knob-driven gate past it, a side passage behind
// a bobbing gate, the closet of the key card behind a door that shuts for good, the cell the card arms, and
// the button that slides the double door on open. A restart at checkpoint 4 puts the room back.
#include "modes/prison/content/PrisonBlocks.h"
#include "modes/prison/content/PrisonRooms.h"
#include "modes/prison/props/Doors.h"
#include "modes/prison/props/Plates.h"
#include "modes/prison/props/RoomPolice.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace prison {
namespace {

using engine::Vector3;
using namespace build;
using namespace Fennick_reskin;

const float kZ = layout::RoomStart(4);
constexpr float kDoorWallIn = 4; // m into the room: the swinging door's wall
constexpr float kGateWallIn = 7; // the knob gate's wall
constexpr float kClosetIn = 10;  // the key card closet, east, to the front wall
constexpr float kCellX = -2;     // the cell, west, from 8 m in to the front wall
constexpr float kCellIn = 8;
constexpr float kSideGateRise = 2.4f; // m the bobbing gate travels up
constexpr float kDoorHeight = 2.6f;
const float kHalfDoor = layout::kDoorWidth / 2;

Vector3 At(float x, float y, float in) {
    return {x, y, kZ + in};
}

// A door leaf `width` wide from its hinge along the hinge's +x (or -x when `width` is negative), opened by
// walking into the trigger around it.
Door* SwingDoor(engine::Transform* room, const char* name, Vector3 hinge, float width, Door::DoorState state,
                Vector3 euler = {}) {
    engine::GameObject* go = Point(name, room, hinge);
    go->transform()->SetLocalEulerAngles(euler);
    go->layer = shell::BuildConstants::Layers::Ignore_Raycast;
    auto* reach = go->AddComponent<engine::BoxCollider>();
    reach->SetCenter({width / 2, 1.2f, 0});
    reach->SetSize({std::abs(width), 2.4f, 1.6f});
    reach->SetIsTrigger(true);
    engine::GameObject* leaf =
        Solid("Leaf", go->transform(), hinge, {std::abs(width), kDoorHeight, 0.15f}, kWood);
    leaf->transform()->SetLocalPosition({width / 2, kDoorHeight / 2, 0});
    leaf->transform()->SetLocalRotation(engine::Quat::identity);
    auto* door = go->AddComponent<Door>();
    door->doorState = state;
    door->boxCollider = reach;
    return door;
}

Doorknob* Knob(engine::Transform* room, const char* name, Vector3 at, Doorknob::DoorType type, Gate* gate) {
    engine::GameObject* go = Trigger(name, room, at, {0.8f, 2, 0.8f});
    engine::GameObject* knob = Look("Knob", go->transform(), at, {0.25f, 0.25f, 0.1f}, kMetal);
    auto* k = go->AddComponent<Doorknob>();
    k->doortype = type;
    k->anim = Tween(knob, engine::TweenAnimationType::LocalRotate, {0, 0, 90}, 0.3f);
    k->gate = gate;
    gate->doorKnob = k;
    return k;
}

// The right-hand door swings away on the way; beside it a passage that a bobbing gate opens now and then.
void DoorWall(engine::Transform* room) {
    const float z = kZ + kDoorWallIn;
    Solid("Partition", room, {-2, 1.5f, z}, {1, 3, 0.2f}, kWall);
    Solid("Partition", room, {(kHalfDoor + 4) / 2, 1.5f, z}, {4 - kHalfDoor, 3, 0.2f}, kWall);
    SwingDoor(room, "Door", {-kHalfDoor, 0, z}, layout::kDoorWidth, Door::DoorState::right);
    engine::GameObject* side =
        Solid("LoopGate", room, {-3.25f, kDoorHeight / 2, z}, {1.5f, kDoorHeight, 0.2f}, kMetal);
    auto* gate = side->AddComponent<Gate>();
    gate->valueMove = kDoorHeight / 2 + kSideGateRise;
    gate->timeMove = 1;
    Knob(room, "DoorknobLoop", At(-3.2f, 1, kDoorWallIn - 0.8f), Doorknob::DoorType::moveLoop, gate);
}

void GateWall(engine::Transform* room) {
    CrossPartition(room, kZ + kGateWallIn, -kHalfDoor, kHalfDoor);
    engine::GameObject* go = Solid("Gate", room, At(0, kDoorHeight / 2, kGateWallIn),
                                   {layout::kDoorWidth, kDoorHeight, 0.2f}, kMetal);
    Knob(room, "Doorknob", At(2.2f, 1, kGateWallIn - 0.7f), Doorknob::DoorType::move,
         go->AddComponent<Gate>());
}

// The key card's closet, off the way behind a door that closes for good 7 s after it opened.
void KeyCardCloset(engine::Transform* room, Cellscript* cell) {
    const float z = kZ + kClosetIn;
    Solid("ClosetWall", room, {kHalfDoor, 1.5f, z + 1}, {0.2f, 3, 2}, kWall);
    Solid("ClosetWall", room, {(kHalfDoor + 2) / 2, 1.5f, z}, {2 - kHalfDoor, 3, 0.2f}, kWall);
    Solid("ClosetWall", room, {3.75f, 1.5f, z}, {0.5f, 3, 0.2f}, kWall);
    SwingDoor(room, "DoorLeft", {2, 0, z}, 1.5f, Door::DoorState::left);
    engine::GameObject* card = Trigger("PickKeyCard", room, At(2.9f, 1, kClosetIn + 1.1f), {0.8f, 2, 0.8f});
    Look("Card", card->transform(), At(2.9f, 1, kClosetIn + 1.1f), {0.3f, 0.2f, 0.05f}, kSignal);
    card->AddComponent<PickKeyCard>()->cellscript = cell;
}

// The cell west of the way: its door's trigger and the card reader come alive with the key card.
Cellscript* Cell(engine::Transform* room) {
    engine::GameObject* go = Point("Cell", room, At(-3, 0, kCellIn));
    const float doorFrom = kCellIn + 1, doorTo = doorFrom + 1.5f;
    Solid("CellWall", go->transform(), At((kCellX - 4) / 2, 1.5f, kCellIn), {4 + kCellX, 3, 0.2f}, kWall);
    Solid("CellWall", go->transform(), At(kCellX, 1.5f, (kCellIn + doorFrom) / 2),
          {0.2f, 3, doorFrom - kCellIn}, kWall);
    Solid("CellWall", go->transform(), At(kCellX, 1.5f, (doorTo + layout::kRoomLength) / 2),
          {0.2f, 3, layout::kRoomLength - doorTo}, kWall);
    // Rests at about a quarter turn; opened, it turns into the cell.
    Door* door = SwingDoor(go->transform(), "DoorMiddle", At(kCellX, 0, doorFrom), 1.5f,
                           Door::DoorState::Middle, {0, -84, 0});
    engine::GameObject* reader =
        Trigger("KeyCardReader", go->transform(), At(kCellX + 0.6f, 1, doorFrom + 0.75f), {0.6f, 2, 1.5f});
    reader->AddComponent<DisableKeyCard>();
    auto* cell = go->AddComponent<Cellscript>();
    cell->boxkeycard = reader->GetComponent<engine::BoxCollider>();
    cell->doorBox = door->boxCollider;
    return cell;
}

// The button before the front doorway slides its two leaves apart, on every touch.
void DoubleDoor(engine::Transform* room, const PropTimings& timings) {
    const float z = kZ + layout::kRoomLength + 0.3f; // just past the wall, along the laundry's back
    engine::GameObject* frame = Point("DoubleDoor", room, {0, 0, z});
    auto leaf = [&](const char* name, float x) {
        engine::GameObject* l =
            Solid(name, frame->transform(), {x, 1.4f, z}, {kHalfDoor, 2.8f, 0.15f}, kMetal);
        return l->transform();
    };
    engine::GameObject* go = Trigger("ButtonDoorAuto", room, At(0, 0.3f, 8.2f), {1.2f, 0.6f, 0.8f});
    Look("Button", go->transform(), At(0, 0.03f, 8.2f), {1, 0.06f, 0.6f}, kLaser);
    engine::GameObject* state =
        Look("state", go->transform(), At(0, 2.9f, layout::kRoomLength - 0.3f), {0.4f, 0.2f, 0.1f}, kSignal);
    state->SetActive(false);
    auto* button = go->AddComponent<ButtonDoorAuto>();
    button->cua1 = leaf("cua1", -kHalfDoor / 2);
    button->cua2 = leaf("cua2", kHalfDoor / 2);
    button->_v_c1 = {-kHalfDoor * 1.5f, 1.4f, 0};
    button->_v_c2 = {kHalfDoor * 1.5f, 1.4f, 0};
    button->state = state;
    button->time = timings.slidingDoorSeconds;
}

void FurnishGuardHall(engine::Transform* room, const PropTimings& timings) {
    DoorWall(room);
    GateWall(room);
    KeyCardCloset(room, Cell(room));
    DoubleDoor(room, timings);
    room->gameObject()->AddComponent<RoomPolice>()->ID = 4;
}

const bool registered = rooms::Register(4, FurnishGuardHall);

} // namespace
} // namespace prison
