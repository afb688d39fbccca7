// Scene 3, "RezuvPrison": the course's rooms, its controller and managers, the ten checkpoints, the zones
// and their triggers, and the gate.
#include "modes/prison/PrisonManagers.h"
#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/content/PrisonBlocks.h"
#include "modes/prison/content/PrisonLayout.h"
#include "modes/prison/content/PrisonRooms.h"
#include "modes/prison/course/CheckPoint.h"
#include "modes/prison/course/CheckPointController.h"
#include "modes/prison/course/MapController.h"
#include "modes/prison/props/Traps.h"
#include "modes/prison/ui/PausePopups.h"

#include "shell/content/SceneTable.h"
#include "shell/datas/BuildConstants.h"
#include "shell/datas/Effect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <array>
#include <string>

namespace prison {
namespace {

namespace L = layout;
namespace Tags = shell::BuildConstants::Tags;
namespace Layers = shell::BuildConstants::Layers;
using build::Solid;
using build::Trigger;
using engine::Color;
using engine::Vector3;

// One constant for the template's key, its object's name and the checkpoints' field, so the three
// stay equal.
constexpr const char* kVfxCheckPoint = "VfxCheckPoint";

// Indexed by room number, so the order here is the order along z. A list shorter than kRooms would
// still compile and leave null names at its end.
const std::array<const char*, L::kRooms> kRoomNames{"CellBlock", "TrapCorridor", "Yard",       "Armoury",
                                                    "GuardHall", "Laundry",      "LadderHall", "Kitchen",
                                                    "BusYard",   "GateYard"};
const Color kFloor = Color::FromHex(0x8D939BFF);
using build::kProp;
using build::kWall;

// The slab is centred half its thickness down, which puts its top at y = 0, the level from which
// walls and props are measured.
void Floor(const char* name, engine::Transform* parent, float zFrom, float zTo) {
    Solid(name, parent, {0, -L::kFloorThickness / 2, (zFrom + zTo) / 2},
          {L::kRoomWidth, L::kFloorThickness, zTo - zFrom}, kFloor);
}

// A wall across the course at z with the doorway in its middle (none for the back and far walls).
void CrossWall(engine::Transform* parent, float z, bool door) {
    const float y = L::kWallHeight / 2;
    if (!door) {
        Solid("Wall", parent, {0, y, z}, {L::kRoomWidth, L::kWallHeight, L::kWallThickness}, kWall);
        return;
    }
    // The doorway takes 3 of the 8 m, which leaves two pieces of 2.5 m centred 2.75 m from the
    // middle: each covers 1.5 to 4 m on its side.
    const float side = (L::kRoomWidth - L::kDoorWidth) / 2;
    const float x = L::kDoorWidth / 2 + side / 2;
    Solid("WallLeft", parent, {-x, y, z}, {side, L::kWallHeight, L::kWallThickness}, kWall);
    Solid("WallRight", parent, {x, y, z}, {side, L::kWallHeight, L::kWallThickness}, kWall);
}

// A gap in the floor from `from` over a "TrapTele" bottom, walled below the floors' edges so that a fall
// stays inside; its trigger starts just below the floor.
void Pit(engine::Transform* t, float from, float length) {
    const float pitZ = from + length / 2;
    Solid("PitBottom", t, {0, -L::kPitDepth - L::kFloorThickness / 2, pitZ},
          {L::kRoomWidth, L::kFloorThickness, length}, Color::FromHex(0x3E2723FF));
    // The pit walls reach from the floor's underside at y = -0.5 to the pit's bottom at y = -3, so
    // they are 2.5 m high and centred on -1.75.
    const float wallY = -(L::kPitDepth + L::kFloorThickness) / 2;
    const float wallHeight = L::kPitDepth - L::kFloorThickness;
    // Each wall stands just outside the gap with its inner face in line with the floor's edge, so
    // the pit keeps its full length.
    for (const float z : {from - L::kWallThickness / 2, from + length + L::kWallThickness / 2})
        Solid("PitWall", t, {0, wallY, z}, {L::kRoomWidth, wallHeight, L::kWallThickness}, kWall);
    // The trigger fills y = -0.7 down to -3, a box 2.3 m high centred on -1.85. Its top stays
    // under the floor so that walking up to the edge or jumping across does not set it off.
    const float triggerTop = -L::kPitTriggerBelow, triggerBottom = -L::kPitDepth;
    Trigger("TrapTele", t, {0, (triggerTop + triggerBottom) / 2, pitZ},
            {L::kRoomWidth, triggerTop - triggerBottom, length}, Tags::TrapTele);
}

void Room(int i, engine::Transform* parent) {
    engine::GameObject* room = engine::GameObject::Create(kRoomNames[static_cast<std::size_t>(i)]);
    room->transform()->SetParent(parent, false);
    engine::Transform* t = room->transform();
    // The room object itself is not moved along z; its pieces get scene positions worked out from
    // start and end. Code that needs a room's place must use RoomStart, not the object's
    // transform.
    const float start = L::RoomStart(i), end = start + L::kRoomLength;
    if (i == 1 || i == 2) {
        // The trap corridor's floor stops at its pit and the yard's at its lava, and start again past them.
        const float pitStart = i == 1 ? L::kPitStart : L::kLavaStart;
        // Room 1 spans z = 52 to 64 with its pit from 57 to 59, room 2 spans 64 to 76 with its
        // lava from 69.5 to 72.5. Each gap must lie inside its room, or one of the two floor
        // pieces would get a negative length.
        const float pitLength = i == 1 ? L::kPitLength : L::kLavaLength;
        Floor("Floor", t, start, pitStart);
        Floor("FloorPastPit", t, pitStart + pitLength, end);
        Pit(t, pitStart, pitLength);
    } else {
        Floor("Floor", t, start, end);
    }
    // A room builds its front wall, which also closes the room before it, so neighbours do not put
    // two walls in one place. Room 0 has no doorway because the course begins there, and the last
    // room adds the far wall.
    CrossWall(t, start, i != 0);
    if (i == L::kRooms - 1) CrossWall(t, end, false);
    // The side walls stand outside the room's width: centred on x = 4.2 and 0.4 m thick, they have
    // their inner faces at 4 m and leave the whole 8 m free.
    const float y = L::kWallHeight / 2, x = L::kRoomWidth / 2 + L::kWallThickness / 2;
    Solid("WallWest", t, {-x, y, (start + end) / 2}, {L::kWallThickness, L::kWallHeight, L::kRoomLength},
          kWall);
    Solid("WallEast", t, {x, y, (start + end) / 2}, {L::kWallThickness, L::kWallHeight, L::kRoomLength},
          kWall);
}

CheckPoint* MakeCheckPoint(int id, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("check_point_" + std::to_string(id));
    go->transform()->SetParent(parent, false);
    // The id is also the room number: checkpoint 0 lies at z = 42, 2 m into the first room.
    go->transform()->SetPosition(L::CheckPointAt(id));
    // On this layer the player's ground and obstacle probes pass through the sphere instead of
    // taking it for something solid.
    go->layer = Layers::Ignore_Raycast;
    go->tag = std::string(Tags::Checkpoint);
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(L::kCheckPointTrigger);
    sphere->SetIsTrigger(true);
    auto* point = go->AddComponent<CheckPoint>();
    point->SetID(id);
    point->vfxCheckPoint = kVfxCheckPoint;

    // The marker: a post beside the way that turns red once reached.
    engine::GameObject* marker = engine::CreatePrimitive(engine::PrimitiveType::Cylinder, "marker");
    marker->transform()->SetParent(go->transform(), false);
    // At x = 3.2 the post is clear of the 3 m doorway, which ends at 1.5.
    marker->transform()->SetLocalPosition({L::kRoomWidth / 2 - 0.8f, 1, 0});
    marker->transform()->SetLocalScale({L::kMarkerSize / 2, 1, L::kMarkerSize / 2});
    marker->GetComponent<engine::MeshRenderer>()->SetMaterial(
        engine::Material::Create(Color::FromHex(0xFFFFFFFF)));
    point->meshRenderer = marker->GetComponent<engine::MeshRenderer>();

    engine::GameObject* done = engine::CreatePrimitive(engine::PrimitiveType::Sphere, "vfxComplete");
    done->transform()->SetParent(marker->transform(), false);
    done->transform()->SetLocalPosition({0, 1.2f, 0});
    // The post's own scale of 0.3, 1, 0.3 multiplies these values, so the sphere is scaled to 0.36
    // by 0.4 by 0.36 and looks nearly round.
    done->transform()->SetLocalScale({1.2f, 0.4f, 1.2f});
    done->GetComponent<engine::MeshRenderer>()->SetMaterial(
        engine::Material::Create(Color::FromHex(0x66BB6AFF)));
    // Starts hidden; the checkpoint holds the object in vfxComplete and can still show it.
    done->SetActive(false);
    point->vfxComplete = done;
    return point;
}

// Props of a zone against the side walls, never on the way.
engine::GameObject* Zone(const char* name, engine::Transform* parent, int fromRoom, int toRoom) {
    engine::GameObject* zone = engine::GameObject::Create(name);
    zone->transform()->SetParent(parent, false);
    // The end is exclusive: 0 and 3 fill rooms 0, 1 and 2.
    for (int room = fromRoom; room < toRoom; ++room) {
        const float z = L::RoomStart(room) + L::kRoomLength * 0.6f;
        // Centred on x = 3.3, a 1 m crate takes up 2.8 to 3.8 m on its side and leaves the middle
        // free. The second stands 2 m further on, so the two do not face each other.
        const float x = L::kRoomWidth / 2 - 0.7f;
        Solid("Crate", zone->transform(), {-x, 0.5f, z}, {1, 1, 1}, kProp);
        Solid("Crate", zone->transform(), {x, 0.5f, z + 2}, {1, 1, 1}, kProp);
    }
    return zone;
}

void Course(engine::Transform* root) {
    engine::GameObject* rooms = engine::GameObject::Create("Rooms");
    rooms->transform()->SetParent(root, false);
    for (int i = 0; i < L::kRooms; ++i)
        Room(i, rooms->transform());
    // Runs after the loop because builders are matched to rooms by child index, so the children
    // must exist and be in order.
    rooms::Furnish(rooms->transform());
    auto* surface = rooms->AddComponent<engine::NavMeshSurface>();
    // The same mask as the ground ray in FollowPlayerAction, so the surface and the ray go by the
    // same layers. Ground on another layer would be missed by both.
    surface->layerMask = Layers::DefaultMask;
}

void CheckPoints(engine::Transform* root) {
    engine::GameObject* go = engine::GameObject::Create("CheckPointController");
    go->transform()->SetParent(root, false);
    auto* owner = go->AddComponent<CheckPointController>();
    // Added in id order, so an entry's index in the list equals its checkpoint's id.
    for (int i = 0; i < L::kRooms; ++i)
        owner->listCheckPoint.emplace_back(MakeCheckPoint(i, go->transform()));
    // At z = 158, 2 m before the far wall, and as wide as the room, so the player cannot walk
    // around it.
    Trigger("CheckPointWin", root, {0, 1, L::kWinTriggerAt}, {L::kRoomWidth, 2, 1})
        ->AddComponent<CheckPointWin>();
}

void Zones(engine::Transform* root) {
    engine::GameObject* go = engine::GameObject::Create("MapController");
    go->transform()->SetParent(root, false);
    auto* zones = go->AddComponent<MapController>();
    // The numbers in each entry repeat the half-open range given to Zone and must change with it.
    // Together the three ranges cover rooms 0 to 9 without a gap or an overlap.
    zones->zones = {{0, 3, Zone("ZoneA", go->transform(), 0, 3)},
                    {3, 7, Zone("ZoneB", go->transform(), 3, 7)},
                    {7, 10, Zone("ZoneC", go->transform(), 7, 10)}};
    // As wide as the opening in room 7's front wall at z = 124, so whoever walks through the
    // doorway meets it. Its MapID, 7, is also the first room of ZoneC.
    Trigger("BoxMap", root, {0, 1, L::kKitchenDoor}, {L::kDoorWidth, 2, 0.5f})
        ->AddComponent<BoxMap>()
        ->MapID = L::kKitchenMap;
}

void BuildRezuvPrison(engine::Scene) {
    // The controller and the managers are created before the course, so they already exist when
    // the rooms' builders run.
    engine::GameObject* controller = engine::GameObject::Create("WuzzleRezuv");
    controller->AddComponent<RezuvPrisonController>();
    controller->AddComponent<Fennick_reskin::WifiChecker>();
    engine::GameObject::Create("WuzzleRezuvPrisonManager")->AddComponent<WuzzleRezuvPrisonManager>();
    engine::GameObject::Create("Fennick_reskin.GameManager")->AddComponent<Fennick_reskin::GameManager>();

    engine::GameObject* course = engine::GameObject::Create("Course");
    Course(course->transform());
    CheckPoints(course->transform());
    Zones(course->transform());
}

// The reach effect: a short green burst that removes itself.
void BuildVfxCheckPoint(engine::GameObject& root) {
    root.name = kVfxCheckPoint;
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->main.duration = 0.5f;
    ps->main.loop = false;
    ps->main.startLifetime = 0.8f;
    ps->main.startSpeed = 3.f;
    ps->main.startSize = 0.2f;
    ps->main.startColor = Color::FromHex(0x66BB6AFF);
    // No steady stream: the single burst releases 20 particles at time 0.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 20}};
    ps->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    ps->shape.radius = 0.3f;
    auto* fx = root.AddComponent<shell::BuildConstants::Effect>();
    fx->particleSystem = ps;
    // Longer than the particles' life of 0.8 s, so the burst can fade out before the effect is
    // removed.
    fx->waitToDestroyTime = 1.0f;
    fx->waitToStopTime = 0.5f;
    fx->seftDestroy = true;
    fx->isLoop = false;
}

// The yard's fireball: a ball tagged "Trap" that rolls on its own body and goes back to the pool after 7 s.
// Its flame, a trigger a little wider than the ball, is what the player's health meets.
void BuildFireBall(engine::GameObject& root) {
    root.name = "FireBall";
    root.tag = std::string(Tags::Trap);
    root.layer = Layers::Ignore_Raycast;
    root.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere,
                                            engine::Material::Create(Color::FromHex(0xFF7043FF)));
    // The scale also shrinks both spheres: the solid ball's radius becomes 0.3 m and the flame's,
    // as a child, 0.36 m. The flame has to stick out, or the solid ball would stop the player
    // before he touched the trigger.
    root.transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
    root.AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    root.AddComponent<engine::Rigidbody>()->SetMass(1);
    // The flame gets no body of its own, so it travels with the ball's.
    engine::GameObject* flame = engine::GameObject::Create("Flame");
    flame->transform()->SetParent(root.transform(), false);
    flame->tag = std::string(Tags::Trap);
    flame->layer = Layers::Ignore_Raycast;
    auto* reach = flame->AddComponent<engine::SphereCollider>();
    reach->SetRadius(0.6f);
    reach->SetIsTrigger(true);
    root.AddComponent<Fennick_reskin::FireBall>();
}

// Initialising these constants is what registers the builders as the program starts; their values
// serve no other purpose here.
const bool registeredScene = shell::SceneTable::SetBuilder("RezuvPrison", BuildRezuvPrison);
const bool registeredVfx = [] {
    engine::Templates::Register(kVfxCheckPoint, BuildVfxCheckPoint);
    engine::Templates::Register("FireBall", BuildFireBall);
    return true;
}();

} // namespace
} // namespace prison
