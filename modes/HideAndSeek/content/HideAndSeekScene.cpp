// Scene 19: the controller, the round set-up and three primitive maps (house, yard, storeroom).
#include "modes/HideAndSeek/HASMapSetUp.h"
#include "modes/HideAndSeek/HideAndSeekController.h"
#include "modes/HideAndSeek/content/HideAndSeekLayout.h"
#include "modes/HideAndSeek/content/HideAndSeekProps.h"
#include "modes/HideAndSeek/map/MapParts.h"

#include "shell/content/SceneTable.h"
#include "shell/datas/AssetReader.h"
#include "shell/datas/BuildConstants.h"
#include "shell/datas/NameAiCollectionData.h"
#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"

#include <string>

namespace HideAndSeek {
namespace {

namespace L = layout;
namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// One colour per map, indexed like kMapNames and the cases of Furniture, so a new map needs an
// entry in each.
const engine::Color kFloorColors[3] = {engine::Color::FromHex(0xD7CCC8FF), engine::Color::FromHex(0x9CCC65FF),
                                       engine::Color::FromHex(0xB0BEC5FF)};
const engine::Color kWall = engine::Color::FromHex(0xECEFF1FF);
const engine::Color kRoomWall = engine::Color::FromHex(0xEF9A9AFF);
const engine::Color kDoor = engine::Color::FromHex(0xC62828FF);

// A solid box local to `parent`.
GameObject* Solid(const char* name, Transform* parent, Vector3 centre, Vector3 size, engine::Color color,
                  int layer = Layers::Default) {
    GameObject* go = Shape(engine::PrimitiveType::Cube, name, parent, centre, size, color);
    go->layer = layer;
    // The collider's size is local and is scaled with the cube, so a unit box fits a solid of any
    // size. Passing the real size here would apply it twice.
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return go;
}

GameObject* Group(const char* name, Transform* parent, Vector3 at = {0, 0, 0}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

// Children are created in array order and named Point0, Point1 and so on. The order carries
// meaning: hider point 0 is the player's.
template <std::size_t N>
GameObject* Points(const char* name, Transform* parent, const std::array<Vector3, N>& at) {
    GameObject* group = Group(name, parent);
    for (std::size_t i = 0; i < N; ++i)
        Group(("Point" + std::to_string(i)).c_str(), group->transform(), at[i]);
    return group;
}

void Walls(Transform* map) {
    // Walls are centred on the map's edge, at 18 from the origin, so with a thickness of 0.5 each
    // reaches from 17.75 to 18.25. Half the height as y stands them on the floor.
    const float half = L::kMapSize / 2, y = L::kWallHeight / 2, t = L::kWallThickness;
    Solid("WallNorth", map, {0, y, half}, {L::kMapSize, L::kWallHeight, t}, kWall);
    Solid("WallSouth", map, {0, y, -half}, {L::kMapSize, L::kWallHeight, t}, kWall);
    Solid("WallEast", map, {half, y, 0}, {t, L::kWallHeight, L::kMapSize}, kWall);
    Solid("WallWest", map, {-half, y, 0}, {t, L::kWallHeight, L::kMapSize}, kWall);
}

// A few walls of each map's own layout, away from the spawn points and the waypoints.
void Furniture(int index, Transform* map) {
    // Pieces are placed by their centre, so each y is half that piece's height: 1.5 for a full
    // wall, 0.6 for the hedge, 1 for the shed and the shelves.
    const float y = L::kWallHeight / 2;
    switch (index) {
    case 0: // house: two room walls with wide gaps
        Solid("InnerWallA", map, {-4, y, 2}, {6, L::kWallHeight, 0.3f}, kWall);
        Solid("InnerWallB", map, {2, y, -6.5f}, {0.3f, L::kWallHeight, 4}, kWall);
        break;
    case 1: // yard: a hedge and a shed
        Solid("Hedge", map, {-3, 0.6f, -1}, {5, 1.2f, 0.8f}, engine::Color::FromHex(0x2E7D32FF));
        Solid("Shed", map, {-9, 1, -3}, {3, 2, 2}, engine::Color::FromHex(0x795548FF));
        break;
    // Index 2 lands here, as would any index added without a case of its own.
    default: // storeroom: shelves
        Solid("ShelfA", map, {-2, 1, -1}, {0.8f, 2, 5}, engine::Color::FromHex(0x8D6E63FF));
        Solid("ShelfB", map, {4, 1, -6.5f}, {4, 2, 0.8f}, engine::Color::FromHex(0x8D6E63FF));
        break;
    }
}

// The seekers' waiting room: three walls and two doors that slide apart to the south.
void Room(Transform* map) {
    GameObject* roomObject = Group("WaittingRoom", map, L::kRoomCentre);
    Transform* room = roomObject->transform();
    const float half = L::kRoomSize / 2, y = L::kWallHeight / 2, t = 0.3f;
    Solid("Back", room, {0, y, half}, {L::kRoomSize, L::kWallHeight, t}, kRoomWall);
    Solid("Left", room, {-half, y, 0}, {t, L::kWallHeight, L::kRoomSize}, kRoomWall);
    Solid("Right", room, {half, y, 0}, {t, L::kWallHeight, L::kRoomSize}, kRoomWall);
    // The front is shared between two doors and two side pieces: (6 - 2 * 1.5) / 2 gives 1.5 for
    // each side. The left piece covers x -3 to -1.5, the doors -1.5 to 0 and 0 to 1.5, and the
    // right piece the rest, so the closed room has no gap.
    const float side = (L::kRoomSize - 2 * L::kDoorWidth) / 2;
    Solid("FrontLeft", room, {-half + side / 2, y, -half}, {side, L::kWallHeight, t}, kRoomWall);
    Solid("FrontRight", room, {half - side / 2, y, -half}, {side, L::kWallHeight, t}, kRoomWall);
    auto* waitting = roomObject->AddComponent<WaittingRoom>();
    engine::GameObject* doors[2];
    for (int i = 0; i < 2; ++i) {
        const float x = (i == 0 ? -1.f : 1.f) * L::kDoorWidth / 2;
        doors[i] =
            Solid(i == 0 ? "door1" : "door2", room, {x, y, -half}, {L::kDoorWidth, L::kWallHeight, t}, kDoor);
        // A moving body: the doors stay out of the walkable mesh, so the room joins the map once open.
        doors[i]->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    }
    waitting->door1 = doors[0];
    waitting->door2 = doors[1];
    // These are world positions, so the map and the room must already be in place when they are
    // read. On map 0 door1 closes at x 200 + 8 - 0.75 = 207.25 and opens to 205.65. The slide of
    // 1.6 is a little more than the door's width of 1.5, which clears the doorway.
    waitting->currentPosDoor1Close = doors[0]->transform()->position();
    waitting->currentPosDoor2Close = doors[1]->transform()->position();
    waitting->currentPosDoor1Open = waitting->currentPosDoor1Close - Vector3(L::kDoorOpenSlide, 0, 0);
    waitting->currentPosDoor2Open = waitting->currentPosDoor2Close + Vector3(L::kDoorOpenSlide, 0, 0);
}

void Props(int index, Transform* map) {
    GameObject* group = Group("Props", map);
    // Props are numbered from 1, as LookOf expects, while kProps is indexed from 0.
    for (int n = 1; n <= static_cast<int>(L::kProps.size()); ++n) {
        GameObject* prop = MorphModel("Obj" + std::to_string(n), group->transform(), index, n,
                                      L::kProps[static_cast<std::size_t>(n - 1)], Layers::ObjMorph);
        auto* box = prop->AddComponent<engine::BoxCollider>();
        box->SetSize({1, 1, 1});
        // As a trigger the prop reports overlaps without blocking movement.
        box->SetIsTrigger(true);
        auto* outline = prop->AddComponent<engine::Outline>();
        outline->outlineMode = engine::Outline::Mode::OutlineVisible;
        outline->outlineColor = engine::Color::FromHex(0xFFEB3BFF);
        // At width 0 the outline is set up but does not show until the width is raised.
        outline->outlineWidth = 0;
    }
}

void BoxChecks(Transform* map) {
    GameObject* group = Group("BoxChecks", map);
    for (std::size_t i = 0; i < L::kHidderSpawns.size(); ++i) {
        GameObject* go = GameObject::Create("BoxCheck" + std::to_string(i), group->transform());
        // The box is centred on its object, so it is raised by half the wall height to reach from
        // the floor to the top of the walls above the spawn point.
        go->transform()->SetLocalPosition(L::kHidderSpawns[i] + Vector3(0, L::kWallHeight / 2, 0));
        go->layer = Layers::BoxCheck;
        auto* box = go->AddComponent<engine::BoxCollider>();
        // This object is not scaled, unlike those made by Solid, so the collider takes its real
        // size here.
        box->SetSize({L::kBoxCheckSize, L::kWallHeight, L::kBoxCheckSize});
        box->SetIsTrigger(true);
        go->AddComponent<BoxCheck>()->boxCollider = box;
    }
}

const char* kMapNames[3] = {"MapHouse", "MapYard", "MapStoreroom"};

// Builds one map under parent and adds it to the set-up. The index picks the origin, name, colours
// and furniture, and must be 0 to 2 because the name and floor arrays are read without a check.
void BuildMap(int index, Transform* parent, HASMapSetUp& setUp) {
    GameObject* mapObject = Group(kMapNames[index], parent, L::MapOrigin(index));
    Transform* map = mapObject->transform();
    Solid("Floor", map, {0, -L::kFloorThickness / 2, 0}, {L::kMapSize, L::kFloorThickness, L::kMapSize},
          kFloorColors[index], Layers::Ground)
        ->tag = std::string(Tags::Ground);
    Walls(map);
    Furniture(index, map);
    Room(map);
    Props(index, map);
    BoxChecks(map);
    auto* nav = mapObject->AddComponent<engine::NavMeshSurface>();
    // Only this map's children go into its surface, so each map has a mesh of its own.
    nav->collectObjects = engine::NavMeshSurface::CollectObjects::Children;
    nav->agentRadius = 0.4f;
    // The spawn is kept as a world position: on map 1 it is (260, 0, 0) + (0, 0, -8) = (260, 0,
    // -8).
    mapObject->AddComponent<Map>()->spawnPlayer = map->position() + L::kSpawnPlayer;

    // The four lists grow together, so the same index means the same map in each. Skipping one of
    // these lines would shift that list against the others for later maps.
    setUp.listMap.emplace_back(mapObject);
    setUp.parrentMove.emplace_back(Points("Waypoints", map, L::kWaypoints));
    setUp.parrentSpawnSeeker.emplace_back(Points("SpawnSeeker", map, L::kSeekerSpawns));
    setUp.parrentSpawnHidder.emplace_back(Points("SpawnHidder", map, L::kHidderSpawns));
    // The map is switched off last, once it is complete, so every map starts inactive.
    mapObject->SetActive(false);
}

std::vector<std::string> BotNames() {
    std::vector<std::string> names;
    const auto manager = shell::GameManager::Instance();
    // Without a GameManager, for example when the scene runs without the shell, the names are read
    // from the asset instead. Order and duplicates are kept, and an empty collection gives an
    // empty list.
    const shell::NameAiCollectionData data =
        manager ? manager->rawNameAI
                : shell::NameAiCollectionData::FromAsset(shell::AssetReader::Open("name_ai.json").root());
    for (const shell::NameAiCollection& n : data.nameAiCollections)
        names.push_back(n.name);
    return names;
}

} // namespace

void BuildHideAndSeek(engine::Scene) {
    // The set-up wakes after the controller; both are built before either wakes.
    GameObject* game = GameObject::Create("HideAndSeekController");
    auto* controller = game->AddComponent<HideAndSeekController>();
    controller->playerNames = BotNames();

    // Maps is left at the world origin, so the local origins given to the maps are also their
    // world positions.
    GameObject* maps = GameObject::Create("Maps");
    GameObject* setUpObject = GameObject::Create("HASMapSetUp");
    auto* setUp = setUpObject->AddComponent<HASMapSetUp>();
    setUp->numberHidderSpawn = L::kHidderBots;
    setUp->numberSeekerSpawn = L::kSeekerBots;
    setUp->timeWait = L::kWaitSeconds;
    setUp->timeStart = L::kHuntSeconds;
    // The maps are built in index order, because BuildMap appends to the set-up's lists and a
    // map's place there has to equal its index.
    for (int i = 0; i < L::kMaps; ++i)
        BuildMap(i, maps->transform(), *setUp);
    setUp->parentPool = GameObject::Create("parentPool");
    controller->mapSetUp = setUp;
}

// The initialiser runs when the program loads and enters the builder under the scene's name; the
// variable exists only to make that call happen.
static const bool registered = shell::SceneTable::SetBuilder("HideAndSeek", BuildHideAndSeek);

} // namespace HideAndSeek
