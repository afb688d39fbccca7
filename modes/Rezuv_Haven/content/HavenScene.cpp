// Scene 18, "RezuvHaven": the town (square, ring road, gardens, houses, a lake) with the mode controller,
// the map root and the map set-up.
#include "modes/Rezuv_Haven/MapHaven.h"
#include "modes/Rezuv_Haven/MapSetUp.h"
#include "modes/Rezuv_Haven/RezuvHavenController.h"
#include "modes/Rezuv_Haven/content/HavenBots.h"
#include "modes/Rezuv_Haven/content/HavenCourt.h"
#include "modes/Rezuv_Haven/content/HavenLayout.h"
#include "modes/Rezuv_Haven/props/PortalTele.h"

#include "shell/content/SceneTable.h"
#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <cmath>

namespace Rezuv_Haven {
namespace {

namespace L = layout;
namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;
using engine::Vector3;

// Colours are 0xRRGGBBAA, so the trailing FF makes each one opaque.
constexpr unsigned kGrass = 0x7CB342FF, kPaving = 0xE0D6C2FF, kRoad = 0x546E7AFF, kPavement = 0xBDBDBDFF,
                   kWall = 0xF5E6D3FF, kRoof = 0xB5523BFF, kFence = 0x8D6E63FF, kStage = 0xC9B79CFF,
                   kArch = 0x7E57C2FF;

// A solid box of `size` centred at `centre` (town coordinates), drawn as a cube.
engine::GameObject* Box(const char* name, engine::Transform* parent, Vector3 centre, Vector3 size, int layer,
                        std::string_view tag, unsigned color) {
    // `centre` is local to `parent`: the slabs and fences hang on the town itself, while houses
    // and arches pass their own root and count from its foot.
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, name, parent);
    go->transform()->SetLocalPosition(centre);
    go->transform()->SetLocalScale(size);
    go->layer = layer;
    go->tag = std::string(tag);
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(
        engine::Material::Create(engine::Color::FromHex(color)));
    // The collider's size is in local units and the transform is already scaled by `size`, so a
    // unit cube matches the drawn box. Passing `size` here would apply the scale twice.
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return go;
}

// A ground slab whose top is at y 0, from (x0, z0) to (x1, z1).
void Slab(const char* name, engine::Transform* parent, float x0, float z0, float x1, float z1, int layer,
          unsigned color) {
    // Layer and tag go together: a slab on the Ground layer also gets the Ground tag, and a
    // cantBuild slab stays untagged.
    const std::string_view tag = layer == Layers::Ground ? Tags::Ground : Tags::Untagged;
    // The centre lies half a thickness down, at y -0.1, which puts the top at 0. The corners must
    // come in rising order, or the size turns negative.
    Box(name, parent, {(x0 + x1) / 2, -L::kSlab / 2, (z0 + z1) / 2}, {x1 - x0, L::kSlab, z1 - z0}, layer, tag,
        color);
}

// The paving runs from -15 to 15 on both axes and meets the inner edge of the road. The
// bandstand's centre is lifted by half its height, 0.95 m, so that it stands on the paving; it is
// on the Ground layer too, so furniture can be placed on top.
void Square(engine::Transform* town) {
    const float h = L::kSquareSize / 2;
    Slab("Square", town, -h, -h, h, h, Layers::Ground, kPaving);
    Box("Bandstand", town, L::kStageAt + Vector3(0, L::kStageSize.y / 2, 0), L::kStageSize, Layers::Ground,
        Tags::Ground, kStage);
}

// The ring road and its pavement: four strips each, the north and south ones across the corners.
void Roads(engine::Transform* town) {
    // With a 15, b 23 and c 25, the north road covers x -23 to 23 and z 15 to 23, while the east
    // road covers only z -15 to 15. The strips therefore meet at the corners without overlapping,
    // which would put two tops at the same height. The pavement follows the same pattern one ring
    // further out.
    const float a = L::kRoadInner, b = L::kRoadOuter, c = L::kPavementOuter;
    Slab("RoadNorth", town, -b, a, b, b, Layers::cantBuild, kRoad);
    Slab("RoadSouth", town, -b, -b, b, -a, Layers::cantBuild, kRoad);
    Slab("RoadEast", town, a, -a, b, a, Layers::cantBuild, kRoad);
    Slab("RoadWest", town, -b, -a, -a, a, Layers::cantBuild, kRoad);
    Slab("PavementNorth", town, -c, b, c, c, Layers::cantBuild, kPavement);
    Slab("PavementSouth", town, -c, -c, c, -b, Layers::cantBuild, kPavement);
    Slab("PavementEast", town, b, -b, c, b, Layers::cantBuild, kPavement);
    Slab("PavementWest", town, -c, -b, -b, b, Layers::cantBuild, kPavement);
}

// Yards and gardens fill the town outside the pavement, but for the lake's corner.
void Gardens(engine::Transform* town) {
    const float c = L::kPavementOuter, e = L::kTownSize / 2;
    // The lake's corner begins at 44 - 11 - 3 = 30. The value is taken from the lake's x but
    // serves as a z bound as well, so it holds only while the lake's centre has equal x and z.
    const float shore = L::kLakeAt.x - L::kLakeSize / 2 - L::kShoreWidth;
    // The two northern gardens leave the square from 30 to 60 on both axes open for the lake. The
    // north-east one is just the 5 m strip between the pavement at 25 and the shore at 30.
    Slab("GardenNorthWest", town, -e, c, shore, e, Layers::Ground, kGrass);
    Slab("GardenNorthEast", town, shore, c, e, shore, Layers::Ground, kGrass);
    Slab("GardenSouth", town, -e, -e, e, -c, Layers::Ground, kGrass);
    Slab("GardenEast", town, c, -c, e, c, Layers::Ground, kGrass);
    Slab("GardenWest", town, -e, -c, -c, c, Layers::Ground, kGrass);
}

void Houses(engine::Transform* town) {
    int n = 0;
    for (const L::House& house : L::kHouses) {
        const std::string name = "House" + std::to_string(++n);
        // The root keeps a scale of 1 and only marks the foot. Were the roof a child of the scaled
        // walls, their scale would stretch it.
        engine::GameObject* go = engine::GameObject::Create(name, town);
        go->transform()->SetLocalPosition(house.at);
        Box("walls", go->transform(), {0, house.size.y / 2, 0}, house.size, Layers::Default, Tags::Untagged,
            kWall);
        // The roof is 0.8 m thick and centred 0.4 m above the walls, so it rests on them: 6 m
        // walls carry a roof from 6 to 6.8 m. It overhangs by 0.3 m on each side.
        Box("roof", go->transform(), {0, house.size.y + 0.4f, 0},
            {house.size.x + 0.6f, 0.8f, house.size.z + 0.6f}, Layers::Default, Tags::Untagged, kRoof);
    }
}

// Fences along the town's edges keep the player in.
void Fences(engine::Transform* town) {
    // Each fence is centred on the edge at 60 m from the middle, so half its thickness stands on
    // the ground slab and half outside. The full town length on all four makes them cross at the
    // corners and leaves no gap.
    const float e = L::kTownSize / 2, y = L::kFenceHeight / 2, t = L::kFenceThickness;
    Box("FenceNorth", town, {0, y, e}, {L::kTownSize, L::kFenceHeight, t}, Layers::Default, Tags::Untagged,
        kFence);
    Box("FenceSouth", town, {0, y, -e}, {L::kTownSize, L::kFenceHeight, t}, Layers::Default, Tags::Untagged,
        kFence);
    Box("FenceEast", town, {e, y, 0}, {t, L::kFenceHeight, L::kTownSize}, Layers::Default, Tags::Untagged,
        kFence);
    Box("FenceWest", town, {-e, y, 0}, {t, L::kFenceHeight, L::kTownSize}, Layers::Default, Tags::Untagged,
        kFence);
}

// A world-space label over an arch.
void ArchLabel(engine::Transform* parent, const char* text, float height) {
    engine::GameObject* label = engine::UIFactory::CreateObject("label", parent);
    label->transform()->SetLocalPosition({0, height, 0});
    // At this scale 100 canvas units are one metre, so the 500 by 100 rectangle is 5 m by 1 m and
    // the font size of 70 comes to about 0.7 m.
    label->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    label->GetComponent<engine::RectTransform>()->SetSizeDelta({500, 100});
    label->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    engine::Text* tx = engine::UIFactory::CreateText("text", label->transform(), text, 70);
    tx->alignment = engine::TextAnchor::MiddleCenter;
    tx->raycastTarget = false;
    tx->GetComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

// Each portal: two posts and a lintel round a trigger that launches its mode.
void Portals(engine::Transform* town) {
    const Vector3 o = L::kPortalOpening;
    const float post = L::kPortalPost;
    // `portal.mode` serves as the label's text, the gate's object name and the name parsed into a
    // GameType, so changing it in the layout changes all three.
    for (const L::Portal& portal : L::kPortals) {
        engine::GameObject* arch = engine::GameObject::Create(std::string("Portal") + portal.mode, town);
        arch->transform()->SetLocalPosition(portal.at);
        // The posts stand outside the opening: their centres are at 1.7 m and they reach from 1.5
        // to 1.9 m, which leaves the full 3 m clear. The lintel spans both posts, 3.8 m, with its
        // underside at the opening's height.
        for (const float side : {-1.f, 1.f})
            Box(side < 0 ? "postLeft" : "postRight", arch->transform(), {side * (o.x + post) / 2, o.y / 2, 0},
                {post, o.y, post}, Layers::Default, Tags::Untagged, kArch);
        Box("lintel", arch->transform(), {0, o.y + post / 2, 0}, {o.x + 2 * post, post, post},
            Layers::Default, Tags::Untagged, kArch);
        ArchLabel(arch->transform(), portal.mode, o.y + 1.f);
        // The trigger has its own undrawn object, because Box makes solid colliders. It fills the
        // opening exactly and is raised by half its height to start at the ground.
        engine::GameObject* gate = engine::GameObject::Create(portal.mode, arch->transform());
        gate->transform()->SetLocalPosition({0, o.y / 2, 0});
        auto* trigger = gate->AddComponent<engine::BoxCollider>();
        trigger->SetSize(o);
        trigger->SetIsTrigger(true);
        gate->layer = Layers::Ignore_Raycast;
        // A name that is not a GameType leaves the arch standing with a trigger but without a
        // PortalTele, so walking through it launches nothing.
        if (const auto type = shell::ParseEnum<shell::GameType>(portal.mode))
            gate->AddComponent<PortalTele>()->gameType = *type;
    }
}

// Roads, gardens and shore carry the walking mesh of the bots to come.
void Navigation(engine::GameObject* town) {
    // The surface collects the children of the object it sits on, so it has to be on the town
    // root. The mask takes in the slabs and the bandstand, while walls, roofs, fences and arches
    // are on the Default layer and are not collected.
    auto* surface = town->AddComponent<engine::NavMeshSurface>();
    surface->collectObjects = engine::NavMeshSurface::CollectObjects::Children;
    surface->layerMask = Layers::GroundMask | Layers::cantBuildMask;
    surface->voxelSize = 0.4f;
}

// Eight waypoints round the block on the ring road, each facing along it anticlockwise.
void CarWaypoints(MapSetUp& setUp, engine::Transform* town) {
    engine::GameObject* holder = engine::GameObject::Create("listPosCarMove", town);
    const float r = L::kRoadMiddle;
    for (int i = 0; i < L::kCarWaypoints; ++i) {
        const float angle = static_cast<float>(i) * 360.f / L::kCarWaypoints;
        const float rad = angle * engine::Mathf::Deg2Rad;
        // On the square ring: scale the unit direction out to the road's middle line.
        const float dx = std::cos(rad), dz = std::sin(rad);
        // Dividing by the larger component moves the point from a circle to a square. At 0 degrees
        // the point is (19, 0); at 45 degrees both parts are 0.707, k is about 26.9 and the point
        // is the corner (19, 19). Sine and cosine are never both zero, so the divisor is at least
        // 0.707.
        const float k = r / std::max(std::abs(dx), std::abs(dz));
        engine::GameObject* point =
            engine::GameObject::Create("CarPos" + std::to_string(i), holder->transform());
        point->transform()->SetLocalPosition({dx * k, 0.1f, dz * k});
        // Yaw turns the other way from the angle used for the position, hence the minus. At 0
        // degrees the point faces +z, towards the next one at the corner.
        point->transform()->SetLocalRotation(engine::Euler(0, -angle, 0));
        // The points are pushed in driving order, so neighbouring entries are neighbours on the
        // road.
        setUp.listPosCarMove.push_back(point->transform());
    }
}

void GardenPoints(MapSetUp& setUp, engine::Transform* town) {
    // These are town coordinates on the garden slabs, clear of the house footprints. Raising
    // kGardenPoints without adding entries would fill the array with zero vectors, which are
    // points in the middle of the square.
    static constexpr Vector3 kPoints[L::kGardenPoints] = {{-30, 0, 35}, {-50, 0, 30}, {-30, 0, -35},
                                                          {30, 0, -35}, {50, 0, -15}, {-50, 0, -15}};
    engine::GameObject* holder = engine::GameObject::Create("listPosGardenMove", town);
    int n = 0;
    for (const Vector3& p : kPoints) {
        engine::GameObject* point =
            engine::GameObject::Create("GardenPos" + std::to_string(n++), holder->transform());
        point->transform()->SetLocalPosition(p);
        setUp.listPosGardenMove.push_back(point->transform());
    }
}

// The town is built first because the waypoints hang under it. Both waypoint lists are filled
// before BuildBots receives `setUp`, so they are complete by then. The controller and MapSetUp are
// separate root objects, not children of the town.
void BuildRezuvHaven(engine::Scene) {
    engine::GameObject* town = engine::GameObject::Create("Town");
    town->transform()->SetPosition(L::kTownAt);
    town->AddComponent<MapHaven>();
    Square(town->transform());
    Roads(town->transform());
    Gardens(town->transform());
    BuildLake(town->transform());
    Houses(town->transform());
    Fences(town->transform());
    Portals(town->transform());
    BuildCourt(town->transform());
    Navigation(town);

    engine::GameObject* controller = engine::GameObject::Create("RezuvHavenController");
    controller->AddComponent<RezuvHavenController>();

    engine::GameObject* setUpObject = engine::GameObject::Create("MapSetUp");
    auto* setUp = setUpObject->AddComponent<MapSetUp>();
    CarWaypoints(*setUp, town->transform());
    GardenPoints(*setUp, town->transform());
    BuildBots(*setUp, engine::GameObject::Create("BotGroup", setUpObject->transform())->transform(),
              town->transform());
    // Under a parent at the origin: the marker's local position is where the player is put.
    engine::GameObject* spawnParent = engine::GameObject::Create("SpawnPlayer");
    engine::GameObject* marker = engine::GameObject::Create("posSpawnPlayer", spawnParent->transform());
    // This works out to (0, 0.1, 294): the town's centre at z 300 plus 6 m to the south.
    marker->transform()->SetLocalPosition(L::kTownAt + L::kSpawnOnSquare);
    setUp->posSpawnPlayer = marker->transform();
}

} // namespace

// The initialiser runs during static initialisation and only stores the builder under the scene's
// name. The flag exists for that side effect, and the string must match the name the scene is
// looked up by.
static const bool registered = shell::SceneTable::SetBuilder("RezuvHaven", BuildRezuvHaven);

} // namespace Rezuv_Haven
