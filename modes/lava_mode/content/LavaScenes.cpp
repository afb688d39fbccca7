// The eight lava maps, all built by one builder from assets/lava_mode/maps.json.
#include "modes/lava_mode/content/LavaLayout.h"

#include "modes/lava_mode/LMGameController.h"
#include "modes/lava_mode/Lava.h"
#include "modes/lava_mode/bots/LMEnemyManager.h"
#include "modes/lava_mode/data/LMConfig.h"
#include "modes/lava_mode/data/LavaMapData.h"

#include "shell/content/SceneTable.h"
#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace lava_mode {
namespace {

namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;
using engine::Vector3;

// Turns a map-local position into a world one: {0, 2, 5} becomes {0, 2, 205}. Apply it exactly
// once to each authored position.
Vector3 World(const Vector3& local) {
    return layout::kMapOrigin + local;
}

// Builds blocks and ladders alike; the authored layer and tag make the difference. The layer
// decides whether the navigation bake includes the box, and the tag is what the bots' contact
// checks compare.
engine::GameObject* Solid(const LavaMapData::Box& b) {
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, b.name);
    go->transform()->SetPosition(World(b.centre));
    go->transform()->SetLocalScale(b.size);
    go->layer = b.layer;
    go->tag = b.tag;
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(b.color));
    // The collider is sized in local space and scaled with the object, so a unit box fits: a {4,
    // 1, 2} block collides as 4 by 1 by 2.
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return go;
}

// `local` is relative to the map's origin, not to `parent`. The position is set in world space, so
// the parent only groups the object in the hierarchy.
engine::Transform* Point(const std::string& name, engine::Transform* parent, const Vector3& local,
                         float yaw = 0) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(World(local));
    go->transform()->SetRotation(engine::Euler(0, yaw, 0));
    return go->transform();
}

// A solid box as wide as the floor, kinematic so that it lifts what stands in it.
LavaMode::Lava* BuildLava(const LavaMapData& m) {
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Lava");
    const float floorTop = 0;
    // With a thickness of 1 the centre is at 0 - 0.05 - 0.5 = -0.55, which puts the top at -0.05,
    // just under the floor.
    const float centreY = floorTop - 0.05f - layout::kLavaThickness / 2;
    go->transform()->SetPosition(World({0, centreY, 0}));
    go->transform()->SetLocalScale({30, layout::kLavaThickness, 30});
    go->tag = std::string(Tags::Lava);
    go->layer = Layers::Water;
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(m.lavaColor));
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* lava = go->AddComponent<LavaMode::Lava>();
    lava->_isRise = m.isRise;
    // The target is for the box's centre, so half the thickness comes off: an authored height of 3
    // gives a centre at 2.5 and a surface at 3. It has no parent, so it stays put while the lava
    // moves.
    lava->_target = Point("LavaTarget", nullptr, {0, m.lavaTargetHeight - layout::kLavaThickness / 2, 0});
    return lava;
}

// Makes one holder object per authored path, with the path's points beneath it, and keeps the
// authored order. Holders are appended to `parents`, which is not cleared, so successive calls add
// to the same list.
std::vector<LavaMode::LMEnemyManager::Path> Paths(const char* name, engine::Transform* parent,
                                                  const std::vector<std::vector<Vector3>>& authored,
                                                  std::vector<engine::Ref<engine::Transform>>& parents) {
    std::vector<LavaMode::LMEnemyManager::Path> paths;
    for (std::size_t i = 0; i < authored.size(); ++i) {
        engine::GameObject* holder = engine::GameObject::Create(name + std::to_string(i), parent);
        parents.emplace_back(holder->transform());
        // This reference stays valid because `paths` does not grow again until the inner loop is
        // done.
        LavaMode::LMEnemyManager::Path& path = paths.emplace_back();
        for (std::size_t j = 0; j < authored[i].size(); ++j)
            path.emplace_back(Point("Point_" + std::to_string(j), holder->transform(), authored[i][j]));
    }
    return paths;
}

LavaMode::LMEnemyManager* BuildEnemyManager(const LavaMapData& m) {
    engine::GameObject* go = engine::GameObject::Create("LMEnemyManager");
    // Kept inactive while its lists are filled, so that the manager wakes with them complete.
    // Activating it earlier would let Awake see empty lists.
    go->SetActive(false);
    auto* manager = go->AddComponent<LavaMode::LMEnemyManager>();
    manager->mapName = m.scene;
    for (std::size_t i = 0; i < m.spawnPoints.size(); ++i)
        manager->_listSpawnEnemyPoint.emplace_back(Point("SpawnPoint_" + std::to_string(i), go->transform(),
                                                         m.spawnPoints[i].position, m.spawnPoints[i].yaw));
    // Collects the holders of both kinds, correct paths first: with three correct and two wrong,
    // indices 0 to 2 are correct and 3 to 4 wrong. Swapping the two calls below would change that
    // order.
    std::vector<engine::Ref<engine::Transform>> parents;
    manager->_listPathCorrect = Paths("PathCorrect_", go->transform(), m.pathsCorrect, parents);
    manager->_listPathWrong = Paths("PathWrong_", go->transform(), m.pathsWrong, parents);
    manager->_listParentPoint = parents;
    go->SetActive(true);
    return manager;
}

// Sets up the walkable surface with the racers' agent size, plus the authored links that join
// places the agent cannot walk between.
void BuildNavigation(const LavaMapData& m) {
    engine::GameObject* nav = engine::GameObject::Create("NavMesh");
    auto* surface = nav->AddComponent<engine::NavMeshSurface>();
    surface->agentRadius = layout::kNavAgentRadius;
    surface->agentHeight = layout::kNavAgentHeight;
    surface->agentClimb = layout::kNavAgentClimb;
    surface->agentSlope = layout::kNavAgentSlope;
    // Ladders stand against the blocks' faces and stay out of the bake, so that their feet stay reachable.
    surface->layerMask = Layers::DefaultMask | Layers::GroundMask | Layers::StairMask;
    for (const LavaMapData::Link& l : m.links) {
        engine::GameObject* go = engine::GameObject::Create(l.name, nav->transform());
        auto* link = go->AddComponent<engine::OffMeshLink>();
        // Link ends are plain positions rather than transforms, so they need the shift to the
        // map's origin here.
        link->startPoint = World(l.start);
        link->endPoint = World(l.end);
        // One way, from start to end; the agent will not use the link to go back.
        link->biDirectional = false;
    }
}

// Builds a whole map from its data, with the controller last because it needs the lava and the bot
// manager. A scene name without map data builds nothing and reports nothing.
void BuildLavaMap(const std::string& scene) {
    const LavaMapData* m = LavaMapData::Find(scene);
    if (!m) return;
    for (const LavaMapData::Box& b : m->boxes)
        Solid(b);
    for (const LavaMapData::Box& b : m->ladders)
        Solid(b);
    LavaMode::Lava* lava = BuildLava(*m);
    LavaMode::LMEnemyManager* enemies = BuildEnemyManager(*m);
    BuildNavigation(*m);

    engine::GameObject* go = engine::GameObject::Create("LMGameController");
    go->SetActive(false); // it sets the round up as it wakes, so everything must be there first
    auto* controller = go->AddComponent<LavaMode::LMGameController>();
    controller->GameType = shell::GameType::LavaMode;
    controller->_lava = lava;
    controller->_enemies = enemies;
    // The point can be made while its parent is still inactive; it only has to exist before the
    // controller wakes.
    controller->_startPlayerPoint =
        Point("_startPlayerPoint", go->transform(), m->startPlayer.position, m->startPlayer.yaw);
    controller->_timeReady = m->timeReady;
    controller->_timeLavaWaitForRise = m->timeLavaWaitForRise;
    controller->_timeLavaRise = m->timeLavaRise;
    // The references and timings are now in place, so the controller can wake and set up the
    // round.
    go->SetActive(true);
}

// Registers a builder per map without building anything yet. Numbering starts at 1 and includes
// kMapCount, and each name must match one that LavaMapData::Find knows, or its scene stays empty.
bool RegisterMaps() {
    for (int n = 1; n <= LavaMode::LMConfig::kMapCount; ++n) {
        const std::string scene =
            std::string(shell::BuildConstants::Scenes::kLavaMapPrefix) + std::to_string(n);
        // The name is captured by value, because the loop's string is gone by the time the builder
        // runs.
        shell::SceneTable::SetBuilder(scene, [scene](engine::Scene) { BuildLavaMap(scene); });
    }
    return true;
}

// Its initializer is what runs the registration during static initialization; the value itself is
// not used. If this code is linked from a static library, its object file must be pulled in or the
// maps are not registered.
[[maybe_unused]] const bool registered = RegisterMaps();

} // namespace
} // namespace lava_mode
