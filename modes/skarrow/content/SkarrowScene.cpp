/*
 * Builds the course scene from the shared plan in layout::Course(). Path, Movers, Links and Stages
 * each read that plan and place their objects under one root, so positions agree without one step
 * measuring another's objects. Path and Stages also fill the stage manager's lists, in course
 * order, which makes a checkpoint's place in the list its number along the course. The nav surface
 * sits on the same root and collects its children, and the controller is given the runner spawner.
 */
#include "modes/skarrow/content/SkarrowCourse.h"

#include "modes/skarrow/SkarrowCheckpoint.h"
#include "modes/skarrow/SkarrowController.h"
#include "modes/skarrow/SkarrowStage.h"
#include "modes/skarrow/SkarrowStageManager.h"
#include "modes/skarrow/bots/SkarrowEnemyManager.h"
#include "modes/skarrow/props/PlatfromKill.h"
#include "modes/skarrow/props/SK_PlatfromFinish.h"
#include "modes/skarrow/props/SK_PlatfromMove.h"

#include "shell/content/SceneBlocks.h"
#include "shell/content/SceneTable.h"
#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <string>

namespace skarrow {
namespace {

namespace L = layout;
namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;
using engine::Color;
using engine::Vector3;

const Color kPathColor = Color::FromHex(0xB0BEC5FF);
const Color kPadColor = Color::FromHex(0x4F8DF5FF);
const Color kKillColor = Color::FromHex(0xE53935FF);
const Color kDoorColor = Color::FromHex(0xFF7043FF);
const Color kMoverColor = Color::FromHex(0xFFCA28FF);
const Color kFinishColor = Color::FromHex(0x66BB6AFF);

// A solid box drawn as a cube, `centre` and `size` in the world.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, Vector3 centre, Vector3 size,
                          int layer, std::string_view tag, Color color) {
    return shell::scenebuild::SolidBox(name, centre, size, layer, tag, color, parent);
}

// A piece of path `length` long along z from z0 with its top at `top`.
engine::GameObject* Slab(const std::string& name, engine::Transform* parent, float z0, float length,
                         float top, int layer, std::string_view tag, Color color) {
    // `top` is the walking surface, so the box centre lies half a thickness lower: a slab from z0
    // = 84, 4 long with top 0.5, is centred at y 0.25 and z 86.
    return Block(name, parent, {L::kStart.x, top - L::kPieceThickness / 2, z0 + length / 2},
                 {L::kPathWidth, L::kPieceThickness, length}, layer, tag, color);
}

// Needed on kill boxes because they lie on the ground layer with flat tops like the path; the area
// override keeps runners from being routed over them.
void NotWalkable(engine::GameObject* go) {
    auto* m = go->AddComponent<engine::NavMeshModifier>();
    m->overrideArea = true;
    m->area = engine::NavMeshBuilder::kNotWalkable;
}

// One builder for kill platforms, doors and the floor below; `door` only sets IsDoor, while layer,
// tag and nav area are the same for all of them.
PlatfromKill* Kill(const std::string& name, engine::Transform* parent, Vector3 centre, Vector3 size,
                   Color color, bool door) {
    engine::GameObject* go = Block(name, parent, centre, size, Layers::Ground, Tags::Kill, color);
    NotWalkable(go);
    auto* kill = go->AddComponent<PlatfromKill>();
    kill->IsDoor = door;
    return kill;
}

// The pad and its trigger on one object whose transform is the respawn spot.
SkarrowCheckpoint* Checkpoint(engine::Transform* parent, const L::Piece& pad, int index) {
    engine::GameObject* go = engine::GameObject::Create("SkarrowCheckpoint", parent);
    // The origin is the pad's top, not its middle, so the colliders and the visible cube below are
    // each offset from it.
    go->transform()->SetPosition(L::TopCentre(pad));
    go->layer = Layers::Ground;
    go->tag = std::string(Tags::Checkpoint);
    auto* solid = go->AddComponent<engine::BoxCollider>();
    solid->SetSize(L::kPadSize);
    solid->SetCenter({0, -L::kPadSize.y / 2, 0});
    auto* trigger = go->AddComponent<engine::BoxCollider>();
    trigger->SetSize(L::kTriggerSize);
    // The trigger spans from 0.05 below the pad's top to 2.45 above it, so it overlaps the surface
    // a player stands on.
    trigger->SetCenter({0, L::kTriggerSize.y / 2 - L::kTriggerBelowTop, 0});
    trigger->SetIsTrigger(true);
    engine::GameObject* look = engine::CreatePrimitive(engine::PrimitiveType::Cube, "pad", go->transform());
    look->transform()->SetLocalPosition({0, -L::kPadSize.y / 2, 0});
    look->transform()->SetLocalScale(L::kPadSize);
    look->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(kPadColor));
    auto* c = go->AddComponent<SkarrowCheckpoint>();
    // World positions: the first pad, centred at (0, 0, 60), gets (-1, 0, 59), (1, 0, 60) and (-1,
    // 0, 61).
    for (const Vector3& p : L::PadPoints())
        c->points.push_back(go->transform()->position() + p);
    // With 11 checkpoints this is index 10, the end of the course. Earlier ones keep the
    // component's own Id and state.
    if (index == L::kCheckpoints - 1) {
        c->Id = L::kLastCheckpointId;
        c->CheckPointState = ::CheckPointState::completed;
    }
    return c;
}

void Path(engine::Transform* course, SkarrowStageManager* stages) {
    const L::CoursePlan& plan = L::Course();
    int walk = 0;
    for (std::size_t i = 0; i < plan.pieces.size(); ++i) {
        const L::Piece& p = plan.pieces[i];
        if (p.checkpoint) {
            // The list's size before the insertion is the new checkpoint's index, so pieces must
            // be visited in course order.
            stages->checkpoints.emplace_back(
                Checkpoint(course, p, static_cast<int>(stages->checkpoints.size())));
        } else {
            // Numbered apart from the pads, so the names run on without holes.
            Slab("Platform" + std::to_string(walk++), course, p.z0, p.z1 - p.z0, p.top, Layers::Ground,
                 Tags::Ground, kPathColor);
        }
    }
    for (std::size_t i = 0; i < plan.kills.size(); ++i) {
        const L::CoursePlan::Block& k = plan.kills[i];
        Kill("PlatfromKill", course, {L::kStart.x, k.top - L::kPieceThickness / 2, (k.z0 + k.z1) / 2},
             {L::kPathWidth, L::kPieceThickness, k.z1 - k.z0}, kKillColor, false);
    }
    for (const Vector3& d : plan.doors)
        Kill("PlatfromKillDoor", course, d, L::kDoorSize, kDoorColor, true);

    // The finish is held outside plan.pieces, so the loop above has not built it.
    const L::Piece& f = plan.finish;
    engine::GameObject* finish = Slab("SK_PlatfromFinish", course, f.z0, f.z1 - f.z0, f.top, Layers::Ground,
                                      Tags::Ground, kFinishColor);
    finish->AddComponent<SK_PlatfromFinish>();
    // Stands on the finish's surface with its near face flush with the far edge.
    Block("Rail", course, {L::kStart.x, f.top + L::kRailSize.y / 2, f.z1 + L::kRailSize.z / 2}, L::kRailSize,
          Layers::Default, Tags::Untagged, kPathColor);

    // The path runs from 58 to 245 here. The floor reaches 12 further at both ends, so it is 211
    // long and centred at 151.5; its y is 8 below the lowest top, at -8.
    const float z0 = plan.pieces.front().z0, z1 = f.z1;
    engine::GameObject* floor =
        Kill("KillFloor", course, {L::kStart.x, plan.lowest - L::kKillFloorDrop, (z0 + z1) / 2},
             {2 * L::kKillFloorMargin, L::kPieceThickness, z1 - z0 + 2 * L::kKillFloorMargin}, kKillColor,
             false)
            ->gameObject();
    // Leaves the floor out of the bake altogether, where other kill boxes take part as
    // not-walkable.
    floor->GetComponent<engine::NavMeshModifier>()->ignoreFromBuild = true;
}

void Movers(engine::Transform* course) {
    const L::CoursePlan& plan = L::Course();
    for (const L::Mover& m : L::Movers()) {
        const std::vector<int>& walks = plan.sectionWalks[static_cast<std::size_t>(m.section)];
        // The middle walk of the section: index 1 of three. A section named in the mover table
        // must have at least one walk, or this index is out of range.
        const L::Piece& beside = plan.pieces[static_cast<std::size_t>(walks[walks.size() / 2])];
        // Half the mover's height under the walk's top, so both surfaces are level. At 6 from the
        // centre, 2.5 metres stay clear between the path's edge and the platform.
        const Vector3 at{L::kStart.x + L::kMoverSide, beside.top - L::kMoverSize.y / 2,
                         (beside.z0 + beside.z1) / 2};
        engine::GameObject* go =
            Block("SK_PlatfromMove", course, at, L::kMoverSize, Layers::Ground, Tags::Ground, kMoverColor);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        // Kinematic, so gravity and impacts don't displace it while its own component moves it.
        rb->SetIsKinematic(true);
        auto* mover = go->AddComponent<SK_PlatfromMove>();
        mover->moveType = m.rotate ? MoveType::Rotate : MoveType::Move;
        // The table's value has two meanings: Euler angles for a turn, passed on as they are, or
        // an offset for a move, which must be added to the start. In section 2 the start (6, 0.25,
        // 99) gives the target (6, 0.25, 103).
        mover->targetPosition = m.rotate ? m.target : at + m.target;
        mover->duration = m.seconds;
        mover->loopType = m.loop;
    }
}

void Links(engine::Transform* course) {
    const L::CoursePlan& plan = L::Course();
    engine::GameObject* holder = engine::GameObject::Create("NavLinks", course);
    for (const L::CoursePlan::Link& l : plan.links) {
        auto* link = holder->AddComponent<engine::OffMeshLink>();
        link->startPoint = l.from;
        link->endPoint = l.to;
        link->biDirectional = true;
    }
}

// One stage per section: its walks' centres and the next pad, three to five points.
void Stages(engine::Transform* course, SkarrowStageManager* stages) {
    const L::CoursePlan& plan = L::Course();
    engine::GameObject* holder = engine::GameObject::Create("Stages", course);
    for (std::size_t s = 0; s < plan.sectionWalks.size(); ++s) {
        auto* stage =
            engine::GameObject::Create("SkarrowStage", holder->transform())->AddComponent<SkarrowStage>();
        const std::vector<int>& walks = plan.sectionWalks[s];
        // A single walk would give one point besides the pad, so it is sampled at three places: 62
        // to 70 yields 63.6, 66 and 68.4.
        if (walks.size() == 1) {
            const L::Piece& w = plan.pieces[static_cast<std::size_t>(walks[0])];
            for (float t : {0.2f, 0.5f, 0.8f})
                stage->waypoints.push_back({L::kStart.x, w.top, w.z0 + (w.z1 - w.z0) * t});
        } else {
            for (int i : walks)
                stage->waypoints.push_back(L::TopCentre(plan.pieces[static_cast<std::size_t>(i)]));
        }
        // There is one more pad than there are sections, so s + 1 is valid even for the last
        // section.
        stage->waypoints.push_back(L::TopCentre(plan.pieces[static_cast<std::size_t>(plan.padPiece[s + 1])]));
        // The min makes this a cap of five that never adds empty points; a section of three walks
        // keeps its four.
        stage->waypoints.resize(std::min<std::size_t>(stage->waypoints.size(), 5));
        stages->_listStage.emplace_back(stage);
    }
}

void NavSurface(engine::Transform* course) {
    // On the course's root: it bakes the course's own pieces, not the hub's.
    auto* surface = course->gameObject()->AddComponent<engine::NavMeshSurface>();
    // Sized to the course: a door leaves 2.8 metres of path, of which 2.4 remain after trimming
    // 0.2 on both sides.
    surface->agentRadius = 0.2f;
    surface->agentHeight = 1;
    // Lower than the smallest rise in the section table, 0.4, so height changes are crossed by
    // links, not by stepping.
    surface->agentClimb = 0.3f;
    surface->voxelSize = 0.1f;
    surface->collectObjects = engine::NavMeshSurface::CollectObjects::Children;
}

} // namespace

// Scene 2: the course with its controller, stage manager and runner spawner.
void BuildSkarrow(engine::Scene) {
    engine::GameObject* course = engine::GameObject::Create("Course");
    // Created before Path and Stages, which fill its lists.
    auto* stages = engine::GameObject::Create("SkarrowStageManager")->AddComponent<SkarrowStageManager>();
    Path(course->transform(), stages);
    Movers(course->transform());
    Links(course->transform());
    Stages(course->transform(), stages);
    NavSurface(course->transform());

    auto* spawner = engine::GameObject::Create("SkarrowEnemyManager")->AddComponent<SkarrowEnemyManager>();
    spawner->deltaTimeSpawnEnemy = 6;
    // Runners aim five checkpoints ahead, so level 5 ends at checkpoint 10, the last one; a higher
    // limit would add levels without a goal.
    spawner->maxLevel = 5;
    // Made after the spawner, whose pointer it takes.
    auto* controller = engine::GameObject::Create("SkarrowController")->AddComponent<SkarrowController>();
    controller->enemyManager = spawner;
}

namespace {
// Ties the builder to the scene's name during static initialisation; the stored flag is only a
// means to run the call.
const bool registered = shell::SceneTable::SetBuilder("Skarrow", BuildSkarrow);
}

} // namespace skarrow
