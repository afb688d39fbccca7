// Room 6, the ladder hall: a switch stands two ladders up to the loft, a loose ladder to carry, a lift, a
// moving floor that carries the player, a pair of doors that swing open and slam shut behind him, wall
// buttons, the jetpack and double-jump pads, and a cage trap off the way.
#include "modes/prison/content/PrisonBlocks.h"
#include "modes/prison/content/PrisonRooms.h"
#include "modes/prison/props/Carriers.h"
#include "modes/prison/props/Doors.h"
#include "modes/prison/props/PickUps.h"

#include "shell/player/LadderPickUp.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace prison {
namespace {

using engine::Vector3;
using namespace build;
using namespace Fennick_reskin;
using engine::TweenAnimationType;

const float kZ = layout::RoomStart(6);
constexpr float kLoftHeight = 2.2f;   // m, its top
constexpr float kLadderLength = 2.4f; // m
constexpr float kDoorsIn = 7;         // m into the room: the swinging pair's wall
constexpr float kCageHeight = 2.6f;   // m, where the cage hangs
const float kHalfDoor = layout::kDoorWidth / 2;

// Only z is shifted, by the room's start; x and y pass through. The result is a position in the
// course, not relative to a parent, and the builders below pass such positions even for pieces
// that hang under another object.
Vector3 At(float x, float y, float in) {
    return {x, y, kZ + in};
}

// A ladder lying on the floor, its foot at `foot`; the switch stands it up.
VerticalLadder* Ladder(engine::Transform* room, Vector3 foot) {
    // This empty object is the pivot at the ladder's foot. Turned -90 about z, its local +y points
    // along +x, so a ladder with its foot at x -2.35 lies out to about x 0.05, away from the loft.
    engine::GameObject* go = Point("VerticalLadder", room, foot);
    go->transform()->SetLocalEulerAngles({0, 0, -90});
    engine::GameObject* rails = Solid("Rails", go->transform(), foot, {0.1f, kLadderLength, 0.7f}, kWood,
                                      shell::BuildConstants::Layers::Ladder);
    // Solid placed the rails by course position, so their local pose is set again here: half a
    // length up the pivot's y, with no turn of their own. That keeps the foot end on the pivot and
    // lets the rails follow its tilt.
    rails->transform()->SetLocalPosition({0, kLadderLength / 2, 0});
    rails->transform()->SetLocalRotation(engine::Quat::identity);
    rails->tag = std::string(shell::BuildConstants::Tags::Ladder);
    auto* ladder = go->AddComponent<VerticalLadder>();
    // This state has to agree with the -90 tilt set above, since the ladder starts out lying down.
    ladder->rotateLadder = VerticalLadder::RotateLadder::down;
    return ladder;
}

void LoftAndLadders(engine::Transform* room) {
    // The slab is 0.2 m thick and centred 0.1 m below kLoftHeight, which puts its top at exactly
    // 2.2 m. It covers x -4 to -2.4 and 3 to 6.5 m into the room.
    Solid("Loft", room, At(-3.2f, kLoftHeight - 0.1f, 4.75f), {1.6f, 0.2f, 3.5f}, kWall);
    engine::GameObject* pad = Trigger("LadderSwitch", room, At(-1.2f, 0.3f, 2.6f), {0.8f, 0.6f, 0.8f});
    Look("Switch", pad->transform(), At(-1.2f, 0.03f, 2.6f), {0.6f, 0.06f, 0.6f}, kWall);
    engine::GameObject* blue = Look("blueSwitch", pad->transform(), At(-1.2f, 0.07f, 2.6f),
                                    {0.4f, 0.04f, 0.4f}, engine::Color::FromHex(0x42A5F5FF));
    blue->SetActive(false);
    auto* sw = pad->AddComponent<LadderSwitch>();
    sw->blueSwitch = blue;
    // Both feet stand at x -2.35, so an upright ladder 0.1 m thick touches the loft's edge at x
    // -2.4. At 2.4 m long it reaches 0.2 m above the loft's top.
    for (const float in : {3.8f, 5.6f})
        sw->verLedder.emplace_back(Ladder(room, At(-2.35f, 0, in)));
}

void LooseLadder(engine::Transform* room) {
    engine::GameObject* go = Trigger("LadderPickUp", room, At(2.8f, 0.5f, 4), {1.2f, 1, 2.6f});
    Look("Ladder", go->transform(), At(2.8f, 0.05f, 4), {0.7f, 0.1f, kLadderLength}, kWood);
    go->AddComponent<shell::Fennick_reskin::LadderPickUp>();
}

void Lift(engine::Transform* room) {
    const Vector3 at = At(3.3f, 0, 5.75f);
    // The tween moves this empty parent, so the deck, the trigger and both lamps ride along as its
    // children.
    engine::GameObject* lift = Point("Lift", room, at);
    Solid("Deck", lift->transform(), at + Vector3(0, 0.05f, 0), {1.3f, 0.1f, 1.3f}, kMetal);
    // The target is an end position, not a distance, hence the at in the sum. The deck's top
    // starts at 0.1 m and ends at 2.3 m, just above the loft's height.
    engine::TweenAnimation* up = Tween(lift, TweenAnimationType::Move, at + Vector3(0, kLoftHeight, 0), 2);
    // The trigger spans 0.1 to 1.1 m in height, starting at the deck's top, and is slightly
    // narrower than the deck.
    engine::GameObject* go =
        Trigger("Elevator", lift->transform(), at + Vector3(0, 0.6f, 0), {1.2f, 1, 1.2f});
    auto* elevator = go->AddComponent<Elevator>();
    elevator->objOff =
        Look("objOff", lift->transform(), at + Vector3(0.5f, 1.2f, 0.6f), {0.15f, 0.15f, 0.05f}, kLaser);
    elevator->objOn =
        Look("objOn", lift->transform(), at + Vector3(0.5f, 1.2f, 0.6f), {0.15f, 0.15f, 0.05f}, kSignal);
    // The two lamps share one spot, so one of them has to be hidden; the lift starts out showing
    // objOff.
    elevator->objOn->SetActive(false);
    elevator->dot = up;
    elevator->parentMove = lift->transform();
}

// The pair swings away as the player comes; past them a trigger slams both shut and they stay shut.
void SwingingPair(engine::Transform* room, const PropTimings& timings) {
    const float z = kZ + kDoorsIn;
    CrossPartition(room, z, -kHalfDoor, kHalfDoor);
    auto door = [&](const char* name, float side) {
        // Each leaf has its own trigger over its half of the doorway. It reaches from 5.8 to 6.8 m
        // into the room, so it ends before the leaves at 7 m and is entered ahead of them.
        engine::GameObject* go =
            Trigger(name, room, At(side * kHalfDoor / 2, 1.2f, kDoorsIn - 0.7f), {kHalfDoor, 2.4f, 1});
        // The hinge stands at the outer edge of the doorway and the leaf is centred halfway to the
        // middle, so turning the hinge swings the leaf about its edge.
        engine::GameObject* hinge = Point("Hinge", go->transform(), {side * kHalfDoor, 0, z});
        engine::GameObject* leaf = Solid("Leaf", hinge->transform(), {side * kHalfDoor / 2, 1.3f, z},
                                         {kHalfDoor, 2.6f, 0.15f}, kWood);
        auto* leafCollider = leaf->GetComponent<engine::BoxCollider>();
        leafCollider->SetIsTrigger(true); // passable until slammed
        auto* d = go->AddComponent<DoorAuto>();
        d->door = hinge->transform();
        d->_collider = leafCollider;
        d->euler = {0, side * 90, 0}; // the leaf lies along -side x from its hinge: both swing away
        d->time = timings.swingDoorSeconds;
        return d;
    };
    DoorAuto* left = door("DoorAutoLeft", -1);
    DoorAuto* right = door("DoorAutoRight", 1);
    auto* slam = Trigger("TriggerCloseDoor", room, At(0, 1.2f, layout::kRoomLength - 1.2f),
                         {layout::kDoorWidth, 2.4f, 0.6f})
                     ->AddComponent<TriggerCloseDoor>();
    slam->_doorAuto = {left, right};
}

void MovingFloor(engine::Transform* room) {
    const Vector3 at = At(-1, 0.15f, 9.2f);
    // The trigger is the parent and the deck its child, so one tween moves both. Its centre is 0.4
    // m above the deck's, which makes it span 0.15 to 0.95 m in height, over whoever stands on the
    // deck.
    engine::GameObject* go = Trigger("GateMove", room, at + Vector3(0, 0.4f, 0), {1.6f, 0.8f, 1.2f});
    Solid("Deck", go->transform(), at, {1.6f, 0.1f, 1.2f}, kMetal);
    go->AddComponent<GateMove>();
    // The target repeats the 0.4 m because the tween moves the trigger object; without it the deck
    // would sink as it slides. Its centre travels from x -1 to x 1.
    engine::TweenAnimation* slide = Tween(go, TweenAnimationType::Move, at + Vector3(2, 0.4f, 0), 2, -1);
    // No component here is given this tween, so it has to start by itself.
    slide->autoPlay = true;
}

void WallButtons(engine::Transform* room) {
    engine::GameObject* click = Trigger("ButtonClick", room, At(3.4f, 1, 2.9f), {0.8f, 2, 0.8f});
    auto* c = click->AddComponent<ButtonClick>();
    c->btnRed = Look("btnRed", click->transform(), At(3.85f, 1.2f, 2.9f), {0.1f, 0.25f, 0.25f}, kLaser);
    c->btnGreen = Look("btnGreen", click->transform(), At(3.85f, 1.2f, 2.9f), {0.1f, 0.25f, 0.25f}, kSignal);
    // The red and green buttons fill the same place against the wall, so green stays hidden at the
    // start.
    c->btnGreen->SetActive(false);
    engine::GameObject* light =
        Look("Light", click->transform(), At(3.85f, 2.2f, 2.9f), {0.1f, 0.2f, 0.2f}, kSignal);
    // The target scale is three times the light's own size on every axis.
    c->dot = Tween(light, TweenAnimationType::Scale, {0.3f, 0.6f, 0.6f}, 0.3f, 2);

    engine::GameObject* map = Trigger("ButtonMap1", room, At(3.4f, 1, 11), {0.8f, 2, 0.8f});
    auto* m = map->AddComponent<ButtonMap1>();
    // The lamps sit at 10.5, 11 and 11.5 m into the room, centred on the trigger, and each gets
    // its own tween because a tween drives one object.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* lamp =
            Look("Lamp", map->transform(), At(3.85f, 1.8f, 10.5f + 0.5f * static_cast<float>(i)),
                 {0.1f, 0.15f, 0.15f}, kWall);
        m->DOT.emplace_back(Tween(lamp, TweenAnimationType::LocalRotate, {90, 0, 0}, 0.4f));
    }
    m->blue = Look("blue", map->transform(), At(3.85f, 1.2f, 11), {0.1f, 0.25f, 0.25f},
                   engine::Color::FromHex(0x42A5F5FF));
    m->blue->SetActive(false);
}

void BoostPads(engine::Transform* room, const PropTimings& timings) {
    // The pack and its clock belong to the room, not to the pad, and both start hidden; the pad's
    // boost receives them below.
    engine::GameObject* pack = Look("JetPack", room, At(-3.2f, 1, 11.4f), {0.5f, 0.7f, 0.3f}, kMetal);
    auto* jet = pack->AddComponent<JetPack>();
    jet->timeToDestroy = timings.jetPackSeconds;
    jet->listeffect.emplace_back(
        Look("Flame", pack->transform(), At(-3.2f, 0.5f, 11.4f), {0.2f, 0.3f, 0.2f}, kLaser));
    pack->SetActive(false);
    engine::GameObject* clock = Look("timeLoad", room, At(-3.2f, 1.7f, 11.4f), {0.4f, 0.15f, 0.05f}, kSignal);
    clock->SetActive(false);

    engine::GameObject* jetPad = Trigger("JetPackPad", room, At(-3.2f, 0.3f, 10.6f), {0.8f, 0.6f, 0.8f});
    Look("Pad", jetPad->transform(), At(-3.2f, 0.03f, 10.6f), {0.7f, 0.06f, 0.7f}, kMetal);
    auto* boost = jetPad->AddComponent<JackPackBoost>();
    boost->jetPack = pack;
    boost->timeLoad = clock;
    // Both pads use BoostPad and fill in just the field for their own boost: jetPack here,
    // doubleJump on the other pad.
    jetPad->AddComponent<BoostPad>()->jetPack = boost;

    engine::GameObject* jumpPad = Trigger("DoubleJumpPad", room, At(-2, 0.3f, 10.6f), {0.8f, 0.6f, 0.8f});
    Look("Pad", jumpPad->transform(), At(-2, 0.03f, 10.6f), {0.7f, 0.06f, 0.7f},
         engine::Color::FromHex(0x42A5F5FF));
    auto* jump = jumpPad->AddComponent<DoubleJumpBoost>();
    jump->timeToReturnState = timings.doubleJumpSeconds;
    jumpPad->AddComponent<BoostPad>()->doubleJump = jump;
}

// The cage hangs over a corner off the way; stepping under it drops it, and it then follows the player.
void Cage(engine::Transform* room) {
    const Vector3 floor = At(-3.2f, 0, 8.8f);
    engine::GameObject* drop = Point("CageDrop", room, floor + Vector3(0, kCageHeight, 0));
    // The fall and the cage are kept on two objects: the tween moves CageDrop, while Ironcage sits
    // on the child.
    engine::GameObject* cage = Point("Ironcage", drop->transform(), floor + Vector3(0, kCageHeight, 0));
    cage->layer = shell::BuildConstants::Layers::Ignore_Raycast;
    auto* reach = cage->AddComponent<engine::BoxCollider>();
    // The box hangs down from the cage's origin at 2.6 m, so it covers the space from there to the
    // floor and a player walking underneath enters it. It moves with the cage, and after the drop
    // it lies below floor level.
    reach->SetCenter({0, -kCageHeight / 2, 0});
    reach->SetSize({1.2f, kCageHeight, 1.2f});
    reach->SetIsTrigger(true);
    // The bars begin at the cage's origin and rise 1.8 m from it, so once the origin reaches the
    // floor they stand on it.
    for (const float x : {-0.55f, 0.55f})
        for (const float z : {-0.55f, 0.55f})
            Look("Bar", cage->transform(), floor + Vector3(x, kCageHeight + 0.9f, z), {0.06f, 1.8f, 0.06f},
                 kMetal);
    cage->AddComponent<Ironcage>()->anim = Tween(drop, TweenAnimationType::Move, floor, 0.3f);
}

// No builder takes anything another one makes, so the calls do not depend on their order.
void FurnishLadderHall(engine::Transform* room, const PropTimings& timings) {
    LoftAndLadders(room);
    LooseLadder(room);
    Lift(room);
    SwingingPair(room, timings);
    MovingFloor(room);
    WallButtons(room);
    BoostPads(room, timings);
    Cage(room);
}

// Initializing this constant is what registers the builder. The index must match the one in kZ, or
// the pieces would be placed in another room's stretch of the course.
const bool registered = rooms::Register(6, FurnishLadderHall);

} // namespace
} // namespace prison
