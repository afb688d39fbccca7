// The chase maps "TTH_Map1" (a warehouse) and "TTH_Map2" (a school), built from their layouts.
#include "modes/chase/MapTungTungController.h"
#include "modes/chase/bots/Route.h"
#include "modes/chase/content/ChaseLayout.h"
#include "modes/chase/props/HideObject.h"
#include "modes/chase/props/PushableObject.h"

#include "shell/content/SceneTable.h"
#include "shell/datas/BuildConstants.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <string>

namespace chase {
namespace {
namespace Tags = shell::BuildConstants::Tags;
namespace Layers = shell::BuildConstants::Layers;
namespace L = layout;
using engine::Vector3;

constexpr engine::Color kFloor{0.55f, 0.55f, 0.5f, 1};
constexpr engine::Color kWall{0.82f, 0.8f, 0.74f, 1};
constexpr engine::Color kShelf{0.45f, 0.33f, 0.22f, 1};
constexpr engine::Color kFurniture{0.35f, 0.45f, 0.6f, 1};
constexpr engine::Color kBlock{0.85f, 0.35f, 0.2f, 1};
constexpr engine::Color kMarker{0.2f, 0.9f, 0.4f, 1};

// One controller, built on the first call and shared by the doors of the hiding places. Its
// transitions start from any state, so either trigger works whatever the door is doing.
std::shared_ptr<engine::AnimatorController> DoorAnimator() {
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Door");
        c->AddTrigger("Open").AddTrigger("Close");
        engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
        base.AddState("Closed", 1, true);
        base.AddState("Opened", 1, true);
        base.AddAnyStateTransition("Opened").When("Open", engine::AnimatorConditionMode::If);
        base.AddAnyStateTransition("Closed").When("Close", engine::AnimatorConditionMode::If);
        return c;
    }();
    return controller;
}

// A box standing on the floor at `at` (its y ignored), with a solid collider.
engine::GameObject* Solid(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size,
                          int layer, engine::Color color) {
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, name, parent);
    // The primitive is centred on its origin, so it is raised by half its height to stand on the
    // floor: a shelf 2.5 high gets y 1.25.
    go->transform()->SetLocalPosition({at.x, size.y / 2, at.z});
    go->transform()->SetLocalScale(size);
    go->layer = layer;
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
    // The collider is measured before scaling. The transform's scale already holds the size, so a
    // unit box fits the visible cube exactly.
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return go;
}

// An empty object that marks a place. The position is local to the parent, which is how the
// layout's coordinates become world positions without being converted here.
engine::Transform* Point(const std::string& name, engine::Transform* parent, Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

engine::BoxCollider* TriggerBox(engine::GameObject* go, Vector3 size) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    // Raised by half its height, so the box stands on its object's origin and does not sink
    // halfway into the floor.
    box->SetCenter({0, size.y / 2, 0});
    box->SetIsTrigger(true);
    return box;
}

void Shell(const L::MapLayout& m, engine::Transform* root) {
    engine::GameObject* floor =
        Solid("Ground", root, {0, 0, 0}, {m.width, 0.2f, m.depth}, Layers::Ground, kFloor);
    // Solid would stand the slab on y 0. Lowering it by half of its 0.2 thickness puts its top at
    // y 0, the level at which the layout's points lie.
    floor->transform()->SetLocalPosition({0, -0.1f, 0});
    floor->tag = std::string(Tags::Ground);
    const float hw = m.width / 2, hd = m.depth / 2, t = L::kWallThickness;
    // The north and south walls are longer by one thickness at each end, which closes the corners,
    // while the east and west walls span only the depth. For a map 40 by 40 they are 41 long and
    // centred at z 20.25 and -20.25, so their inner faces lie exactly on the map's edge.
    Solid("WallNorth", root, {0, 0, hd + t / 2}, {m.width + 2 * t, L::kWallHeight, t}, Layers::Default,
          kWall);
    Solid("WallSouth", root, {0, 0, -hd - t / 2}, {m.width + 2 * t, L::kWallHeight, t}, Layers::Default,
          kWall);
    Solid("WallEast", root, {hw + t / 2, 0, 0}, {t, L::kWallHeight, m.depth}, Layers::Default, kWall);
    Solid("WallWest", root, {-hw - t / 2, 0, 0}, {t, L::kWallHeight, m.depth}, Layers::Default, kWall);
    for (std::size_t i = 0; i < m.obstacles.size(); ++i)
        Solid("Obstacle_" + std::to_string(i), root, m.obstacles[i].center, m.obstacles[i].size,
              Layers::Default, kShelf);
}

// A wardrobe: its body on "ObjMorph", the "Selectable" trigger in front, the inside and the way out.
HideObject* HidingPlace(const L::HidePlace& h, int index, engine::Transform* root) {
    // The furniture is 1.4 wide and 1.0 deep when it faces along z. Facing along x swaps the two,
    // giving {1.0, 2.2, 1.4}, so the shallow side still points the way it opens. This relies on
    // the facing lying along a single axis.
    const bool alongX = h.facing.x != 0;
    const Vector3 size =
        alongX ? Vector3(L::kFurnitureSize.z, L::kFurnitureSize.y, L::kFurnitureSize.x) : L::kFurnitureSize;
    engine::GameObject* body =
        Solid("HideObject_" + std::to_string(index), root, h.at, size, Layers::ObjMorph, kFurniture);
    // The body's scale is the furniture's size; its parts hang under an unscaled holder.
    engine::GameObject* holder = engine::GameObject::Create("HidePlace_" + std::to_string(index), root);
    holder->transform()->SetLocalPosition({h.at.x, 0, h.at.z});
    auto* place = holder->AddComponent<HideObject>();
    // The body was placed under root, so it is moved over with its world position kept. The holder
    // must already stand at its own place by now; the body then ends up straight above the
    // holder's origin.
    body->transform()->SetParent(holder->transform(), true);
    place->animator = holder->AddComponent<engine::Animator>(DoorAnimator());
    place->morphPosition = Point("morphPosition", holder->transform(), {0, 0, 0});
    place->morphPosition->SetLocalRotation(engine::LookRotation(h.facing));
    // The exit lies 2 m from the centre, 1.5 m clear of the body's front and still inside the
    // trigger below.
    place->exitPoint = Point("exitPoint", holder->transform(), h.facing * L::kHideExitAhead);
    place->exitPoint->SetLocalRotation(engine::LookRotation(h.facing));
    engine::GameObject* trigger = engine::GameObject::Create("Trigger", holder->transform());
    // The trigger is 2 m deep and centred 1.5 m out, so it reaches from 0.5 to 2.5 m. The near end
    // is exactly the front face of the 1 m deep body.
    trigger->transform()->SetLocalPosition(h.facing * L::kHideTriggerAhead);
    trigger->tag = std::string(Tags::Selectable);
    trigger->layer = Layers::Ignore_Raycast;
    TriggerBox(trigger, L::kHideTriggerSize);
    engine::GameObject* marker =
        engine::CreatePrimitive(engine::PrimitiveType::Sphere, "HideImg", holder->transform());
    // At 2.6 m the marker floats above the 2.2 m body, slightly in front of it.
    marker->transform()->SetLocalPosition(h.facing * 0.8f + Vector3(0, 2.6f, 0));
    marker->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    marker->layer = Layers::Ignore_Raycast;
    marker->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(kMarker));
    marker->SetActive(false);
    place->HideImg = marker;
    return place;
}

// A block sliding along z between its markers, with a stop wall past each one.
void Block(const L::MapLayout& m, engine::Transform* root) {
    engine::GameObject* go = Solid("PushableObject", root, m.block, L::kBlockSize, Layers::ObjUse, kBlock);
    go->tag = std::string(Tags::PushAble);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity: contacts do not shove the block, so it moves only when code
    // moves it.
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* block = go->AddComponent<PushableObject>();
    block->_rigidbody = rb;
    block->obstacleLayer = Layers::DefaultMask;
    // The markers hang under root and not under the block, so they stay in place while it slides.
    // In the warehouse the block starts at z -14, which puts the markers at -11 and -17 and the
    // stop walls at -9.5 and -18.5.
    block->noseMarker = Point("noseMarker", root, m.block + L::kAhead * L::kBlockMarkerDistance);
    block->tailMarker = Point("tailMarker", root, m.block + L::kBack * L::kBlockMarkerDistance);
    engine::GameObject* reach = engine::GameObject::Create("PushZone", go->transform());
    reach->tag = std::string(Tags::PushAble);
    reach->layer = Layers::Ignore_Raycast;
    // The zone hangs under the unit cube: its size is in the block's own (scaled) units.
    auto* zone = reach->AddComponent<engine::BoxCollider>();
    // With a 1 m block the division changes nothing, but it keeps the zone's size in metres if
    // kBlockSize is changed. As a child of the block, the zone travels with it.
    zone->SetSize({L::kPushZoneSize.x / L::kBlockSize.x, L::kPushZoneSize.y / L::kBlockSize.y,
                   L::kPushZoneSize.z / L::kBlockSize.z});
    zone->SetIsTrigger(true);
    Solid("StopWallNose", root, m.block + L::kAhead * L::kBlockStopWallDistance, L::kStopWallSize,
          Layers::Default, kWall);
    Solid("StopWallTail", root, m.block + L::kBack * L::kBlockStopWallDistance, L::kStopWallSize,
          Layers::Default, kWall);
}

void BuildMap(const L::MapLayout& m) {
    engine::GameObject* map = engine::GameObject::Create("Map");
    // Only this root is moved to the map's origin; the layout's points are placed locally beneath
    // it. The warehouse start {-14, 0, -14} thus comes to stand at {286, 0, -14}.
    map->transform()->SetPosition(m.origin);
    engine::Transform* root = map->transform();
    Shell(m, root);

    engine::GameObject* controllerGo = engine::GameObject::Create("MapTungTungController");
    auto* c = controllerGo->AddComponent<MapTungTungController>();
    c->TimeMonsterSpawn = m.timeMonsterSpawn;
    c->playerStartPos = Point("playerStartPos", root, m.playerStart);
    // The grouping objects sit at root's own origin, so the points below them need no correction.
    // Moving a group would shift its points away from the layout.
    engine::Transform* monsters = Point("MonsterPoints", root, {0, 0, 0});
    for (std::size_t i = 0; i < m.monsterPoints.size(); ++i)
        c->monsterTransforms.emplace_back(
            Point("MonsterPoint_" + std::to_string(i), monsters, m.monsterPoints[i]));
    engine::Transform* bots = Point("BotPoints", root, {0, 0, 0});
    for (std::size_t i = 0; i < m.botPoints.size(); ++i)
        c->respawnTransforms.emplace_back(Point("BotPoint_" + std::to_string(i), bots, m.botPoints[i]));
    engine::Transform* boosters = Point("BoosterPoints", root, {0, 0, 0});
    for (std::size_t i = 0; i < m.boosterPoints.size(); ++i)
        c->boosterTransforms.emplace_back(
            Point("BoosterPoint_" + std::to_string(i), boosters, m.boosterPoints[i]));
    // Routes and their waypoints are appended in layout order, so an index into c->routes is also
    // the index into the layout's routes, and the waypoints keep their walking order.
    for (std::size_t r = 0; r < m.routes.size(); ++r) {
        engine::Transform* routeRoot = Point("Route_" + std::to_string(r), root, {0, 0, 0});
        auto* route = routeRoot->gameObject()->AddComponent<Route>();
        for (std::size_t w = 0; w < m.routes[r].size(); ++w)
            route->waypoints.emplace_back(Point("Waypoint_" + std::to_string(w), routeRoot, m.routes[r][w]));
        c->routes.emplace_back(route);
    }
    for (std::size_t i = 0; i < m.hidePlaces.size(); ++i)
        c->hideObjects.emplace_back(HidingPlace(m.hidePlaces[i], static_cast<int>(i), root));
    Block(m, root);

    auto* surface = map->AddComponent<engine::NavMeshSurface>();
    surface->agentRadius = 0.4f;
    surface->agentHeight = 2;
    // Only what hangs under the map is collected, so the hub, which stays loaded beside it, adds
    // nothing to this mesh. New walls have to go under root to count.
    surface->collectObjects = engine::NavMeshSurface::CollectObjects::Children;
}

// Each lambda makes its layout when the scene is built, so nothing is kept between loads. The
// second scene is registered only if the first call returns true.
const bool registered =
    shell::SceneTable::SetBuilder("TTH_Map1", [](engine::Scene) { BuildMap(L::Warehouse()); }) &&
    shell::SceneTable::SetBuilder("TTH_Map2", [](engine::Scene) { BuildMap(L::School()); });

} // namespace
} // namespace chase
