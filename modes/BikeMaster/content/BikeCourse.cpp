/*
 * Builds the bike course's scene from coloured boxes: each planned road segment becomes slabs,
 * ramps, rails or a pit, with deadly water below and a checkpoint at each segment's start plus one
 * at the finish. BuildBikeCourse takes the plan, lays the road, fills the checkpoint list and then
 * wires the controller, keeping both objects inactive until they are complete. Road pieces and
 * spots are placed from L::kCourseOrigin, with the road's surface at height 0. A static
 * initialiser registers the builder with the scene table as "BikeMaster".
 */
#include "modes/BikeMaster/content/BikeCourse.h"
#include "modes/BikeMaster/content/BikeLayout.h"
#include "modes/BikeMaster/content/BikeRoad.h"

#include "modes/BikeMaster/BikeMasterController.h"
#include "modes/BikeMaster/checkpoints/CheckPointBike.h"
#include "modes/BikeMaster/checkpoints/CheckPointControllerBike.h"
#include "modes/BikeMaster/checkpoints/DiePointBike.h"

#include "shell/content/SceneTable.h"
#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <string>

namespace BikeMaster {
namespace {

namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;
namespace L = layout;
using engine::Color;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

const Color kRoad = Color::FromHex(0x9E9E9EFF);
const Color kRamp = Color::FromHex(0xFF8F00FF);
const Color kBridge = Color::FromHex(0x8D6E63FF);
const Color kWall = Color::FromHex(0xECEFF1FF);

// A box of the course (world position from the course's origin); the top of a piece of road is at `top`.
engine::GameObject* Slab(const std::string& name, engine::Transform* parent, Vector3 centre, Vector3 size,
                         Color color, Quaternion rotation = engine::Quat::identity,
                         int layer = Layers::Ground, std::string_view tag = Tags::Ground,
                         bool trigger = false) {
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, name, parent);
    go->transform()->SetPositionAndRotation(L::kCourseOrigin + centre, rotation);
    go->transform()->SetLocalScale(size);
    go->layer = layer;
    go->tag = std::string(tag);
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
    auto* box = go->AddComponent<engine::BoxCollider>();
    // A unit box, because the object's scale stretches it: a slab scaled to 4 by 1 by 10 gets a
    // collider of just that size.
    box->SetSize({1, 1, 1});
    box->SetIsTrigger(trigger);
    return go;
}

// Flat road along +z from z0 to z1 around x, `width` wide.
void Flat(engine::Transform* parent, float x, float z0, float z1, float width = L::kRoadWidth,
          Color color = kRoad) {
    // Centred half the depth below zero, which puts the top at 0. The piece from -6 to 0 is
    // centred at z = -3 and is 6 long.
    Slab("Road", parent, {x, -L::kRoadDepth / 2, (z0 + z1) / 2}, {width, L::kRoadDepth, z1 - z0}, color);
}

// A tilted piece whose top runs from (z0, y0) to (z1, y1) at x.
void Incline(engine::Transform* parent, float x, float z0, float y0, float z1, float y1) {
    const float run = z1 - z0, rise = y1 - y0;
    // A climb needs a negative pitch, as a positive turn about x lowers the +z end. A rise of 0.8
    // over a run of 4 gives about -11.3 degrees, and the way down +11.3.
    const Quaternion q = engine::Euler(-std::atan2(rise, run) * Mathf::Rad2Deg, 0, 0);
    const Vector3 top{x, (y0 + y1) / 2, (z0 + z1) / 2};
    // Steps half the depth down along the tilted normal, not straight down, so the top face runs
    // through both end points. The extra 0.1 of length overlaps the neighbours by 0.05 at each end
    // and closes the seams; the 0.8 by 4 ramp comes out about 4.18 long.
    Slab("Ramp", parent, top - (q * engine::Vec3::up) * (L::kRoadDepth / 2),
         {L::kRoadWidth, L::kRoadDepth, std::sqrt(run * run + rise * rise) + 0.1f}, kRamp, q);
}

void Rails(engine::Transform* parent, float x, float z0, float z1, float apart, float height) {
    // The added 0.1 is half a rail's thickness, so the inner faces stand exactly `apart` from each
    // other: for 3, the centres are at 1.6 and the faces at 1.5 on each side.
    for (float side : {-1.f, 1.f})
        Slab("Rail", parent, {x + side * (apart / 2 + 0.1f), height / 2, (z0 + z1) / 2},
             {0.2f, height, z1 - z0}, kWall);
}

void LaySegment(const RoadSegment& s, engine::Transform* parent) {
    engine::GameObject* seg = engine::GameObject::Create("segment_" + std::to_string(s.index), parent);
    engine::Transform* t = seg->transform();
    // Bends, ramps, bridges and pits begin at a, and bends and bridges end at b, which leaves
    // plain straight road next to the checkpoint spots.
    const float a = s.z0 + L::kStraightAfterSpot;
    const float b = s.z1() - L::kStraightBeforeSpot;
    switch (s.kind) {
    case RoadKind::Straight:
        Flat(t, s.x0, s.z0, s.z1());
        break;
    case RoadKind::Chute:
        Flat(t, s.x0, s.z0, s.z1());
        Rails(t, s.x0, s.z0, s.z1(), L::kChuteWidth, 1.5f);
        break;
    case RoadKind::Bend: {
        Flat(t, s.x0, s.z0, a);
        Flat(t, s.x1, b, s.z1());
        // The diagonal and a pad at each turn, so the corners have no notch.
        const float dx = s.x1 - s.x0, dz = b - a;
        // Yaw of the diagonal from the sideways shift over the forward run: 3 across and 3 ahead
        // turn it 45 degrees and make it about 4.24 long. Segments without a shift get no turn.
        const Quaternion q = engine::Euler(0, std::atan2(dx, dz) * Mathf::Rad2Deg, 0);
        Slab("Road", t, {(s.x0 + s.x1) / 2, -L::kRoadDepth / 2, (a + b) / 2},
             {L::kRoadWidth, L::kRoadDepth, std::sqrt(dx * dx + dz * dz)}, kRoad, q);
        Slab("Road", t, {s.x0, -L::kRoadDepth / 2, a}, {L::kRoadWidth, L::kRoadDepth, L::kRoadWidth}, kRoad,
             q);
        Slab("Road", t, {s.x1, -L::kRoadDepth / 2, b}, {L::kRoadWidth, L::kRoadDepth, L::kRoadWidth}, kRoad,
             q);
        break;
    }
    case RoadKind::Ramp: {
        // Four up, two flat on top and four down, so the ramp takes ten units from a and the flat
        // road resumes at a + 10. The stretch between the spots must be longer than that.
        constexpr float kRise = 0.8f, kUp = 4, kTop = 2;
        Flat(t, s.x0, s.z0, a);
        Incline(t, s.x0, a, 0, a + kUp, kRise);
        Slab("Road", t, {s.x0, kRise - L::kRoadDepth / 2, a + kUp + kTop / 2},
             {L::kRoadWidth, L::kRoadDepth, kTop}, kRamp);
        Incline(t, s.x0, a + kUp + kTop, kRise, a + 2 * kUp + kTop, 0);
        Flat(t, s.x0, a + 2 * kUp + kTop, s.z1());
        break;
    }
    case RoadKind::Bridge:
        Flat(t, s.x0, s.z0, a);
        Flat(t, s.x0, a, b, L::kBridgeWidth, kBridge);
        Flat(t, s.x0, b, s.z1());
        break;
    // The hole is measured from the segment's start, not from a: with gapStart 8 and gapLength 3
    // the road stops at 8 and resumes at 11. A bike that drops through meets the water.
    case RoadKind::Gap:
        Flat(t, s.x0, s.z0, s.z0 + s.gapStart);
        Flat(t, s.x0, s.z0 + s.gapStart + s.gapLength, s.z1());
        break;
    case RoadKind::Pit: {
        constexpr float kPit = 2;
        // The sign places the hole, and the remaining half road goes to the opposite side. On a
        // road 4 wide with pitLeft, the hole is centred 1 to the left of x0 and the road 1 to the
        // right.
        const float side = s.pitLeft ? -1.f : 1.f;
        Flat(t, s.x0, s.z0, a);
        Flat(t, s.x0 - side * L::kRoadWidth / 4, a, a + kPit, L::kRoadWidth / 2);
        Flat(t, s.x0, a + kPit, s.z1());
        // The trigger spans heights -1.2 to -0.2, below the road's surface, so riding past on the
        // solid half or hopping over does not touch it.
        engine::GameObject* pit =
            Slab("DiePointBike", t, {s.x0 + side * L::kRoadWidth / 4, -0.7f, a + kPit / 2},
                 {L::kRoadWidth / 2, 1, kPit}, Color::FromHex(0x263238FF), engine::Quat::identity,
                 Layers::Ignore_Raycast, Tags::Untagged, true);
        pit->AddComponent<DiePointBike>();
        break;
    }
    }
    // Independent of the kind. These low rails stand just outside the road's full width, so they
    // take nothing from the riding surface.
    if (s.rails) Rails(t, s.x0, s.z0, s.z1(), L::kRoadWidth, 0.4f);
}

// A respawn spot with its arch 3 m ahead and its two flags.
CheckPointBike* Checkpoint(int i, engine::Transform* parent, float x, float z) {
    engine::GameObject* go = engine::GameObject::Create("spot_" + std::to_string(i), parent);
    go->transform()->SetPosition(L::kCourseOrigin + Vector3(x, L::kRideHeight, z));
    engine::GameObject* arch = engine::GameObject::Create("arch", go->transform());
    // The spot itself sits kRideHeight above the road, so that height is taken off again to rest
    // the arch's foot on the road; the flags below do the same.
    arch->transform()->SetLocalPosition({0, L::kArchSize.y / 2 - L::kRideHeight, L::kArchAhead});
    auto* box = arch->AddComponent<engine::BoxCollider>();
    box->SetSize(L::kArchSize);
    box->SetIsTrigger(true);
    // The arch's touches reach the checkpoint on the spot through the spot's body.
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* cp = go->AddComponent<CheckPointBike>();
    cp->SetID(i);
    auto flag = [&](const char* name, Color color) {
        engine::GameObject* f = engine::CreatePrimitive(engine::PrimitiveType::Cube, name, go->transform());
        f->transform()->SetLocalPosition({L::kRoadWidth / 2 + 0.2f, 1.5f - L::kRideHeight, L::kArchAhead});
        f->transform()->SetLocalScale({0.2f, 3, 0.2f});
        f->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
        return f;
    };
    // Both flags stand in the same place; CheckPointBike::ShowCompleted turns one on and the other
    // off.
    cp->redFlag = flag("redFlag", Color::FromHex(0xE53935FF));
    cp->greenFlag = flag("greenFlag", Color::FromHex(0x43A047FF));
    cp->vfxComplete = engine::GameObject::Create("vfxComplete", go->transform());
    return cp;
}

} // namespace

void BuildBikeCourse(engine::Scene) {
    // The plan must hold at least one segment, since back() on an empty vector is undefined.
    const std::vector<RoadSegment> road = PlanRoad(BikeTuning::Current());
    const float length = road.back().z1();
    engine::GameObject* course = engine::GameObject::Create("Road");
    // One unit thick and centred 0.5 under kWaterTop, so its surface lies at kWaterTop. It reaches
    // 30 past both ends of the road, and its GroundDie tag makes PlayerBike die on entering it.
    Slab("Water", course->transform(), {0, L::kWaterTop - 0.5f, length / 2}, {60, 1, length + 60},
         Color::FromHex(0x4FC3F7FF), engine::Quat::identity, Layers::Water, Tags::GroundDie, true);
    Flat(course->transform(), 0, -6, 0); // behind the start
    for (const RoadSegment& s : road)
        LaySegment(s, course->transform());
    Flat(course->transform(), road.back().x1, length, length + 12); // past the finish

    engine::GameObject* list = engine::GameObject::Create("CheckPointControllerBike");
    // Stays inactive while it is filled, so that Start does not run on an empty list.
    list->SetActive(false);
    auto* checkpoints = list->AddComponent<CheckPointControllerBike>();
    for (const RoadSegment& s : road)
        checkpoints->listCheckPoint.emplace_back(Checkpoint(s.index, list->transform(), s.x0, s.z0));
    // One more checkpoint than there are segments: the last stands at the end of the final one and
    // serves as the finish.
    checkpoints->listCheckPoint.emplace_back(
        Checkpoint(L::kSegments, list->transform(), road.back().x1, road.back().z1()));
    // Renumbers the checkpoints by their place in the list, which the saved index relies on.
    checkpoints->Validate();

    engine::GameObject* go = engine::GameObject::Create("BikeMasterController");
    go->SetActive(false);
    auto* controller = go->AddComponent<BikeMasterController>();
    controller->GameType = shell::GameType::BikeMaster;
    controller->checkPointControllerBike = checkpoints;
    // The controller goes live first, already holding its list, so the checkpoints' Start can look
    // it up.
    go->SetActive(true);
    list->SetActive(true);
}

namespace {
// The value is never read; initialising it is what registers the builder before the scene is asked
// for.
[[maybe_unused]] const bool registered = shell::SceneTable::SetBuilder("BikeMaster", BuildBikeCourse);
}

} // namespace BikeMaster
