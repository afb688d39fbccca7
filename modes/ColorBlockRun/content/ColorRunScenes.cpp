// Scenes 4 "Color_Drop" (the arena) and 5 "Color_Run" (the track), loaded over the hub. Both stand 4.6 m
// up, over the hub's ground; their death planes lie between the blocks and the hub, so that a fall always
// ends in one.
#include "modes/ColorBlockRun/ColorBlockRunMapControllerRefactor.h"
#include "modes/ColorBlockRun/MapColorController.h"
#include "modes/ColorBlockRun/content/ColorRunLayout.h"

#include "shell/content/SceneTable.h"
#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace ColorBlockRun {
namespace {

namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;
namespace Scenes = shell::BuildConstants::Scenes;
namespace L = layout;
using engine::Vector3;

// Takes a world position even when a parent is given, whereas Box and Trigger place their object
// relative to the parent.
engine::Transform* Point(const char* name, Vector3 at, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    return go->transform();
}

// A box of `size` whose centre is `offset` from its parent's pivot.
engine::GameObject* Box(const char* name, engine::Transform* parent, Vector3 offset, Vector3 size, int layer,
                        std::string_view tag, engine::Color color) {
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, std::string(name), parent);
    go->transform()->SetLocalPosition(offset);
    go->transform()->SetLocalScale(size);
    go->layer = layer;
    go->tag = std::string(tag);
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
    // The transform's scale already carries the size, so the collider stays at 1 on each axis;
    // giving it the size as well would apply it twice.
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return go;
}

// An unseen trigger of `size` centred at `at`.
engine::GameObject* Trigger(const char* name, engine::Transform* parent, Vector3 at, Vector3 size,
                            std::string_view tag) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->tag = std::string(tag);
    auto* box = go->AddComponent<engine::BoxCollider>();
    // Here the object keeps its unit scale and the collider holds the real size, the reverse of
    // Box.
    box->SetSize(size);
    box->SetIsTrigger(true);
    return go;
}

engine::GameObject* DeathPlane(Vector3 centre, float width, float length) {
    // With no parent the local position that Trigger sets is also the world position.
    return Trigger("planeDie", nullptr, centre, {width, L::kDieThickness, length}, Tags::GroundDie);
}

void BuildColorDrop(engine::Scene) {
    engine::GameObject* go = engine::GameObject::Create("MapColorController");
    auto* controller = go->AddComponent<MapColorController>();
    controller->GameType = shell::GameType::ColorRun;
    controller->blockParent = Point("blockParent", {0, 0, 0});
    controller->posPlayer = Point("posPlayer", {0, L::kFloorTop, 0});
    // The corner is at -7 * 4.5 / 2 = -15.75 on x and z, so eight cells end at +15.75 and the grid
    // is centred on the origin.
    controller->posStartBlock = Point("posStartBlock", {L::kArenaStart, L::kFloorTop, L::kArenaStart});
    // 8 * 4.5 + 20 = 56 m, which reaches 10 m past the 36 m grid on each side and catches bodies
    // that drift outward as they fall.
    const float wide = L::kArenaCells * L::kCellSpacing + 20;
    // The centre is at 4.6 - 1.6 = 3 m, so the slab fills 2.4 to 3.6 m, under the block undersides
    // at 4.1 m.
    controller->planeDie = DeathPlane({0, L::kFloorTop - L::kDieBelow, 0}, wide, wide);
}

void BuildColorRun(engine::Scene) {
    engine::GameObject* go = engine::GameObject::Create("ColorBlockRunMapControllerRefactor");
    auto* c = go->AddComponent<ColorBlockRunMapControllerRefactor>();
    c->GameType = shell::GameType::ColorRun;
    c->vtPosStartBlock = L::kTrackStart;
    c->blockParent = Point("blockParent", {0, 0, 0});
    c->posStartBlock = Point("posStartBlock", L::kTrackStart);
    c->posPlayer = Point("posPlayer", L::kPlayerStart);

    // The start ground's pivot is on its top at the front edge, the finish's on its top at the near edge.
    const engine::Color stone = engine::Color::FromHex(0xB0BEC5FF);
    engine::Transform* start = Point("groundStart", {0, L::kFloorTop, L::kStartGroundFront});
    // The offsets put the top face level with the pivot and run the ground backward from z 2.5 to
    // -9.5. The first track block, centred at z 5 and 4 m long, starts at z 3, half a metre past
    // the front edge.
    Box("ground", start, {0, -L::kBlockThickness / 2, -L::kStartGroundDepth / 2},
        {L::kStartGroundWidth, L::kBlockThickness, L::kStartGroundDepth}, Layers::Ground, Tags::Ground,
        stone);
    c->groundStart = start;
    // Raised by half its height so that it stands on the ground, between the player at z -1 and
    // the front edge at z 2.5.
    c->wallStart = Box("wallStart", nullptr, {0, L::kFloorTop + L::kWallHeight / 2, L::kWallZ},
                       {L::kStartGroundWidth, L::kWallHeight, L::kWallThickness}, Layers::Default,
                       Tags::Untagged, engine::Color::FromHex(0xFFFFFF66));
    // Four points to a row: the remainder picks x from -7.5 to 7.5 in steps of 5, the quotient
    // picks the row at z -4 or -7. Point 5, for example, is at x -2.5, z -7. CheckRun in the level
    // tables limits a level's bots to this number of points.
    for (int i = 0; i < kSpawnPoints; ++i) {
        const float x = -7.5f + 5.f * static_cast<float>(i % 4);
        const float z = L::kSpawnRowZ - 3.f * static_cast<float>(i / 4);
        c->pointSpawnBots.emplace_back(Point("pointSpawnBots", {x, L::kFloorTop, z}));
    }

    engine::Transform* end = Point("groundEnd", {0, L::kFloorTop, 80});
    // The ground, the finish trigger and the path points are all children of this pivot, so moving
    // groundEnd moves the whole finish together.
    Box("ground", end, {0, -L::kBlockThickness / 2, L::kEndGroundLength / 2},
        {L::kStartGroundWidth, L::kBlockThickness, L::kEndGroundLength}, Layers::Ground, Tags::Ground,
        engine::Color::FromHex(0xFFD54FFF));
    // Covers 0.5 to 3.5 m behind the near edge and from the ground up to 3 m, so a runner has to
    // be on the end ground to touch it.
    Trigger("Destination", end, {0, 1.5f, L::kFinishDepth / 2 + 0.5f},
            {L::kStartGroundWidth, 3, L::kFinishDepth}, Tags::Destination);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* p = engine::GameObject::Create("pointPathEnd", end);
        // The points lie at x -5, 0 and 5, 5 m in from the near edge and so beyond the finish
        // trigger.
        p->transform()->SetLocalPosition({-5.f + 5.f * static_cast<float>(i), 0, L::kEndGroundLength / 2});
        c->pointPathEnd.emplace_back(p->transform());
    }
    c->groundEnd = end;
    // The centre at z 80 makes the 200 m plane run from z -20 to 180, which also covers the start
    // ground's back edge at -9.5.
    c->planeDie = DeathPlane({0, L::kFloorTop - L::kDieBelow, L::kTrackDieLength / 2 - 20}, L::kTrackDieWidth,
                             L::kTrackDieLength);
}

// These constants exist for their initialisers, which register the builders during static
// initialisation.
const bool dropRegistered =
    shell::SceneTable::SetBuilder(shell::BuildConstants::SceneNames[Scenes::Color_Drop], BuildColorDrop);
const bool runRegistered =
    shell::SceneTable::SetBuilder(shell::BuildConstants::SceneNames[Scenes::Color_Run], BuildColorRun);

} // namespace
} // namespace ColorBlockRun
