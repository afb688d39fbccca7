// Room 0, the cell block: the player wakes in a locked cell with the key on the bunk; past the cell two
// boxes go onto two plates to slide the double door on open; a knob opens the closet that holds the second
// box. No RoomPolice: a restart never takes the key back.
#include "modes/prison/content/PrisonBlocks.h"
#include "modes/prison/content/PrisonRooms.h"
#include "modes/prison/props/Doors.h"
#include "modes/prison/props/Locks.h"
#include "modes/prison/props/Plates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace prison {
namespace {

using engine::Vector3;
using namespace build;
using namespace Fennick_reskin;

const float kZ = layout::RoomStart(0);
constexpr float kCellWall = 5;      // m into the room
constexpr float kCellDoorHalf = 1;  // m, half the cell door's width
constexpr float kPlatesAt = 10.8f;  // m into the room
constexpr float kPlateX = 1.8f;     // m either side of the way
constexpr float kClosetX = 2.4f;    // the closet's inner wall
constexpr float kClosetDoor = 7.7f; // m into the room
constexpr float kSlideScale = 25;   // the sliding leaves' frame: 0.1 local is 2.5 m
const engine::Color kBoxColor = engine::Color::FromHex(0xFFB300FF);

Vector3 At(float x, float y, float in) {
    return {x, y, kZ + in};
}

void Key(engine::Transform* room) {
    Solid("Bunk", room, At(-3.4f, 0.3f, 1.6f), {1.2f, 0.6f, 2.2f}, kWood);
    engine::GameObject* key = Trigger("KeyDoor", room, At(-2.4f, 0.9f, 1.6f), {1, 2, 1.2f});
    Look("KeyModel", key->transform(), At(-2.4f, 0.9f, 1.6f), {0.15f, 0.4f, 0.05f}, kBoxColor);
    key->AddComponent<KeyDoor>();
}

// The cell's door: hinged on the right, it swings out (away from the cell) once the key turns in it.
void CellDoor(engine::Transform* room, const PropTimings& timings) {
    CrossPartition(room, kZ + kCellWall, -kCellDoorHalf, kCellDoorHalf);
    engine::GameObject* go = Trigger("DoorKey", room, At(0, 1, kCellWall - 0.6f), {2 * kCellDoorHalf, 2, 1});
    engine::GameObject* hinge = Point("Hinge", go->transform(), At(kCellDoorHalf, 0, kCellWall));
    Solid("Bars", hinge->transform(), At(0, 1.25f, kCellWall), {2 * kCellDoorHalf, 2.5f, 0.15f}, kMetal)
        ->transform()
        ->SetLocalPosition({-kCellDoorHalf, 1.25f, 0});
    engine::GameObject* key = Look("Key", go->transform(), At(kCellDoorHalf - 0.3f, 1.1f, kCellWall - 0.12f),
                                   {0.08f, 0.3f, 0.05f}, kBoxColor);
    KeyLock(go, hinge->transform(), key, timings.lockOpenSeconds);
}

void CarryBox(engine::Transform* room, const char* name, Vector3 at) {
    engine::GameObject* go = Trigger(name, room, at, {1.2f, 1.6f, 1.2f});
    Look("Crate", go->transform(), at, {0.7f, 0.7f, 0.7f}, kBoxColor);
    go->AddComponent<Fennick_reskin::Box>();
}

ButtonDoor* Plate(engine::Transform* room, const char* name, float x) {
    engine::GameObject* go = Trigger(name, room, At(x, 0.3f, kPlatesAt), {1.2f, 0.8f, 1.2f});
    engine::GameObject* base = Point("Base", go->transform(), At(x, 0, kPlatesAt));
    engine::GameObject* bt = Look("bt", base->transform(), At(x, 0, kPlatesAt), {1, 0.06f, 1}, {});
    bt->transform()->SetLocalPosition({0, 0.03f, 0});
    engine::GameObject* box =
        Look("box", go->transform(), At(x, 0.4f, kPlatesAt), {0.7f, 0.7f, 0.7f}, kBoxColor);
    box->SetActive(false);
    auto* plate = go->AddComponent<ButtonDoor>();
    plate->box = box;
    plate->bt = bt->transform();
    plate->_collider = go->GetComponent<engine::BoxCollider>();
    plate->_meshRenderer = bt->GetComponent<engine::MeshRenderer>();
    plate->Reset(); // idle colour, box hidden
    return plate;
}

// The front doorway's two leaves slide apart once both plates hold a box.
void SlidingDoor(engine::Transform* room, ButtonDoor* left, ButtonDoor* right) {
    const float z = kZ + layout::kRoomLength - 0.35f;
    engine::GameObject* go = Point("Door_scifi", room, {0, 0, z});
    engine::GameObject* frame = Point("Frame", go->transform(), {0, 0, z});
    frame->transform()->SetLocalScale({kSlideScale, 1, 1});
    const float halfDoor = layout::kDoorWidth / 2;
    auto leaf = [&](const char* name, float x) {
        engine::GameObject* l = Solid(name, frame->transform(), {x, 1.4f, z}, {halfDoor, 2.8f, 0.2f}, kMetal);
        l->transform()->SetLocalPosition({x / kSlideScale, 1.4f, 0});
        l->transform()->SetLocalScale({halfDoor / kSlideScale, 2.8f, 0.2f});
        return l->transform();
    };
    auto* door = go->AddComponent<Door_scifi>();
    door->cua1 = leaf("cua1", halfDoor / 2);
    door->cua2 = leaf("cua2", -halfDoor / 2);
    door->_sensor1 = left;
    door->_sensor2 = right;
}

// The closet east of the way, shut by a door that the knob beside it takes away.
void Closet(engine::Transform* room) {
    const float half = layout::kRoomWidth / 2;
    Solid("ClosetWall", room, At(kClosetX, 1.5f, (kCellWall + kClosetDoor) / 2),
          {0.2f, 3, kClosetDoor - kCellWall}, kWall);
    engine::GameObject* door = Solid("SideDoor", room, At((kClosetX + half) / 2, 1.25f, kClosetDoor),
                                     {half - kClosetX, 2.5f, 0.2f}, kWood);
    engine::GameObject* go =
        Trigger("DoorKnob", room, At(kClosetX - 0.4f, 1, kClosetDoor + 0.7f), {0.8f, 2, 0.8f});
    engine::GameObject* knob = Look("Knob", go->transform(), At(kClosetX - 0.2f, 1.1f, kClosetDoor + 0.3f),
                                    {0.25f, 0.25f, 0.1f}, kMetal);
    auto* opener = go->AddComponent<DoorKnob>();
    opener->_obj = door;
    opener->_anim = Tween(knob, engine::TweenAnimationType::LocalRotate, {0, 0, 90}, 0.3f);
    CarryBox(room, "Box2", At((kClosetX + half) / 2, 0.6f, (kCellWall + kClosetDoor) / 2));
}

void FurnishCellBlock(engine::Transform* room, const PropTimings& timings) {
    Key(room);
    CellDoor(room, timings);
    CarryBox(room, "Box1", At(-1.6f, 0.6f, 7));
    Closet(room);
    ButtonDoor* left = Plate(room, "ButtonDoor1", -kPlateX);
    ButtonDoor* right = Plate(room, "ButtonDoor2", kPlateX);
    SlidingDoor(room, left, right);
}

const bool registered = rooms::Register(0, FurnishCellBlock);

} // namespace
} // namespace prison
