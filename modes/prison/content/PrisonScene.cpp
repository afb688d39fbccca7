// Scene 3, "RezuvPrison": the course's rooms, its controller and managers, the ten checkpoints, the zones
// and their triggers, and the gate.
#include "modes/prison/PrisonManagers.h"
#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/content/PrisonLayout.h"
#include "modes/prison/course/CheckPoint.h"
#include "modes/prison/course/CheckPointController.h"
#include "modes/prison/course/MapController.h"
#include "modes/prison/ui/PausePopups.h"

#include "shell/content/SceneTable.h"
#include "shell/datas/BuildConstants.h"
#include "shell/datas/Effect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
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
using engine::Color;
using engine::Vector3;

constexpr const char* kVfxCheckPoint = "VfxCheckPoint";

const std::array<const char*, L::kRooms> kRoomNames{"CellBlock", "TrapCorridor", "Yard",       "Armoury",
                                                    "GuardHall", "Laundry",      "LadderHall", "Kitchen",
                                                    "BusYard",   "GateYard"};
const Color kFloor = Color::FromHex(0x8D939BFF);
const Color kWall = Color::FromHex(0x5B6270FF);
const Color kProp = Color::FromHex(0xA1887FFF);

engine::GameObject* Box(const char* name, engine::Transform* parent, Vector3 centre, Vector3 size,
                        Color color, int layer = Layers::Default) {
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetPosition(centre);
    go->transform()->SetLocalScale(size);
    go->layer = layer;
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return go;
}

// An invisible box trigger on a layer that the player's ground and obstacle probes ignore.
engine::GameObject* Trigger(const char* name, engine::Transform* parent, Vector3 centre, Vector3 size,
                            std::string_view tag = Tags::Untagged) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetPosition(centre);
    go->layer = Layers::Ignore_Raycast;
    go->tag = std::string(tag);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return go;
}

void Floor(const char* name, engine::Transform* parent, float zFrom, float zTo) {
    Box(name, parent, {0, -L::kFloorThickness / 2, (zFrom + zTo) / 2},
        {L::kRoomWidth, L::kFloorThickness, zTo - zFrom}, kFloor);
}

// A wall across the course at z with the doorway in its middle (none for the back and far walls).
void CrossWall(engine::Transform* parent, float z, bool door) {
    const float y = L::kWallHeight / 2;
    if (!door) {
        Box("Wall", parent, {0, y, z}, {L::kRoomWidth, L::kWallHeight, L::kWallThickness}, kWall);
        return;
    }
    const float side = (L::kRoomWidth - L::kDoorWidth) / 2;
    const float x = L::kDoorWidth / 2 + side / 2;
    Box("WallLeft", parent, {-x, y, z}, {side, L::kWallHeight, L::kWallThickness}, kWall);
    Box("WallRight", parent, {x, y, z}, {side, L::kWallHeight, L::kWallThickness}, kWall);
}

void Room(int i, engine::Transform* parent) {
    engine::GameObject* room = engine::GameObject::Create(kRoomNames[static_cast<std::size_t>(i)]);
    room->transform()->SetParent(parent, false);
    engine::Transform* t = room->transform();
    const float start = L::RoomStart(i), end = start + L::kRoomLength;
    if (i == 1) {
        // The trap corridor's floor stops at the pit and starts again past it.
        Floor("Floor", t, start, L::kPitStart);
        Floor("FloorPastPit", t, L::kPitStart + L::kPitLength, end);
        const float pitZ = L::kPitStart + L::kPitLength / 2;
        Box("PitBottom", t, {0, -L::kPitDepth - L::kFloorThickness / 2, pitZ},
            {L::kRoomWidth, L::kFloorThickness, L::kPitLength}, Color::FromHex(0x3E2723FF));
        // Walls under the floors' edges keep a fall inside the pit; its trigger starts just below the floor.
        const float wallY = -(L::kPitDepth + L::kFloorThickness) / 2;
        const float wallHeight = L::kPitDepth - L::kFloorThickness;
        for (const float z :
             {L::kPitStart - L::kWallThickness / 2, L::kPitStart + L::kPitLength + L::kWallThickness / 2})
            Box("PitWall", t, {0, wallY, z}, {L::kRoomWidth, wallHeight, L::kWallThickness}, kWall);
        const float triggerTop = -L::kPitTriggerBelow, triggerBottom = -L::kPitDepth;
        Trigger("TrapTele", t, {0, (triggerTop + triggerBottom) / 2, pitZ},
                {L::kRoomWidth, triggerTop - triggerBottom, L::kPitLength}, Tags::TrapTele);
    } else {
        Floor("Floor", t, start, end);
    }
    CrossWall(t, start, i != 0);
    if (i == L::kRooms - 1) CrossWall(t, end, false);
    const float y = L::kWallHeight / 2, x = L::kRoomWidth / 2 + L::kWallThickness / 2;
    Box("WallWest", t, {-x, y, (start + end) / 2}, {L::kWallThickness, L::kWallHeight, L::kRoomLength},
        kWall);
    Box("WallEast", t, {x, y, (start + end) / 2}, {L::kWallThickness, L::kWallHeight, L::kRoomLength}, kWall);
}

CheckPoint* MakeCheckPoint(int id, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("check_point_" + std::to_string(id));
    go->transform()->SetParent(parent, false);
    go->transform()->SetPosition(L::CheckPointAt(id));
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
    marker->transform()->SetLocalPosition({L::kRoomWidth / 2 - 0.8f, 1, 0});
    marker->transform()->SetLocalScale({L::kMarkerSize / 2, 1, L::kMarkerSize / 2});
    marker->GetComponent<engine::MeshRenderer>()->SetMaterial(
        engine::Material::Create(Color::FromHex(0xFFFFFFFF)));
    point->meshRenderer = marker->GetComponent<engine::MeshRenderer>();

    engine::GameObject* done = engine::CreatePrimitive(engine::PrimitiveType::Sphere, "vfxComplete");
    done->transform()->SetParent(marker->transform(), false);
    done->transform()->SetLocalPosition({0, 1.2f, 0});
    done->transform()->SetLocalScale({1.2f, 0.4f, 1.2f});
    done->GetComponent<engine::MeshRenderer>()->SetMaterial(
        engine::Material::Create(Color::FromHex(0x66BB6AFF)));
    done->SetActive(false);
    point->vfxComplete = done;
    return point;
}

// Props of a zone against the side walls, never on the way.
engine::GameObject* Zone(const char* name, engine::Transform* parent, int fromRoom, int toRoom) {
    engine::GameObject* zone = engine::GameObject::Create(name);
    zone->transform()->SetParent(parent, false);
    for (int room = fromRoom; room < toRoom; ++room) {
        const float z = L::RoomStart(room) + L::kRoomLength * 0.6f;
        const float x = L::kRoomWidth / 2 - 0.7f;
        Box("Crate", zone->transform(), {-x, 0.5f, z}, {1, 1, 1}, kProp);
        Box("Crate", zone->transform(), {x, 0.5f, z + 2}, {1, 1, 1}, kProp);
    }
    return zone;
}

void Course(engine::Transform* root) {
    engine::GameObject* rooms = engine::GameObject::Create("Rooms");
    rooms->transform()->SetParent(root, false);
    for (int i = 0; i < L::kRooms; ++i)
        Room(i, rooms->transform());
    auto* surface = rooms->AddComponent<engine::NavMeshSurface>();
    surface->layerMask = Layers::DefaultMask;
}

void CheckPoints(engine::Transform* root) {
    engine::GameObject* go = engine::GameObject::Create("CheckPointController");
    go->transform()->SetParent(root, false);
    auto* owner = go->AddComponent<CheckPointController>();
    for (int i = 0; i < L::kRooms; ++i)
        owner->listCheckPoint.emplace_back(MakeCheckPoint(i, go->transform()));
    Trigger("CheckPointWin", root, {0, 1, L::kWinTriggerAt}, {L::kRoomWidth, 2, 1})
        ->AddComponent<CheckPointWin>();
}

void Zones(engine::Transform* root) {
    engine::GameObject* go = engine::GameObject::Create("MapController");
    go->transform()->SetParent(root, false);
    auto* zones = go->AddComponent<MapController>();
    zones->zones = {{0, 3, Zone("ZoneA", go->transform(), 0, 3)},
                    {3, 7, Zone("ZoneB", go->transform(), 3, 7)},
                    {7, 10, Zone("ZoneC", go->transform(), 7, 10)}};
    Trigger("BoxMap", root, {0, 1, L::kKitchenDoor}, {L::kDoorWidth, 2, 0.5f})
        ->AddComponent<BoxMap>()
        ->MapID = L::kKitchenMap;
}

void BuildRezuvPrison(engine::Scene) {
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
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 20}};
    ps->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    ps->shape.radius = 0.3f;
    auto* fx = root.AddComponent<shell::BuildConstants::Effect>();
    fx->particleSystem = ps;
    fx->waitToDestroyTime = 1.0f;
    fx->waitToStopTime = 0.5f;
    fx->seftDestroy = true;
    fx->isLoop = false;
}

const bool registeredScene = shell::SceneTable::SetBuilder("RezuvPrison", BuildRezuvPrison);
const bool registeredVfx = [] {
    engine::Templates::Register(kVfxCheckPoint, BuildVfxCheckPoint);
    return true;
}();

} // namespace
} // namespace prison
