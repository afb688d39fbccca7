// Room 1, the trap corridor: a spinning laser across the way before the pit (its pivot on the way's middle,
// so only the lanes along the walls pass under its tips), a fan blowing along the east lane with its
// switch, a mine and a trapped chest off the way, and a crumbling stair up to a side ledge. A restart at
// checkpoint 1 puts the room back.
#include "modes/prison/content/PrisonBlocks.h"
#include "modes/prison/content/PrisonRooms.h"
#include "modes/prison/props/Hazards.h"
#include "modes/prison/props/RoomPolice.h"
#include "modes/prison/props/Traps.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace prison {
namespace {

using engine::Vector3;
using namespace build;
using namespace Fennick_reskin;

const float kZ = layout::RoomStart(1);
constexpr float kLaserIn = 3.9f;     // m into the room, before the pit
constexpr float kLaserHeight = 1;    // m, the pivot
constexpr float kLaserLength = 5.6f; // m: tips 2.8 m from the pivot, short of the wall lanes
constexpr float kLaneX = 3.3f;       // the east lane the fan blows along
const engine::Color kBomb = engine::Color::FromHex(0x263238FF);
const engine::Color kBlast = engine::Color::FromHex(0xFF6D00FF);

Vector3 At(float x, float y, float in) {
    return {x, y, kZ + in};
}

void SpinningLaser(engine::Transform* room) {
    engine::GameObject* go = Point("Laser", room, At(0, kLaserHeight, kLaserIn));
    Beam("Beam", go->transform(), At(0, kLaserHeight, kLaserIn), {kLaserLength, 0.12f, 0.12f}, kLaser);
    Look("Pivot", go->transform(), At(0, kLaserHeight, kLaserIn), {0.3f, 0.3f, 0.3f}, kMetal);
    go->AddComponent<Laser>()->laseDirection = Laser::LaseDirection::rotate;
}

void FanAndSwitch(engine::Transform* room, const PropTimings& timings) {
    engine::GameObject* zone = Trigger("Fan", room, At(kLaneX, 1.2f, 1.8f), {1.4f, 2.4f, 3});
    Look("Housing", zone->transform(), At(kLaneX, 1.2f, 0.3f), {1.2f, 1.2f, 0.4f}, kMetal);
    engine::GameObject* propeller = Point("propeller", zone->transform(), At(kLaneX, 1.2f, 0.55f));
    Look("Blade", propeller->transform(), At(kLaneX, 1.2f, 0.55f), {1.1f, 0.15f, 0.05f}, kWall);
    engine::GameObject* wind = Look("WindEffect", zone->transform(), At(kLaneX, 1.2f, 1.8f),
                                    {0.9f, 0.9f, 2.4f}, engine::Color(0.8f, 0.9f, 1, 0.25f));
    auto* fan = zone->AddComponent<Fan>();
    fan->propeller = propeller->transform();
    fan->WindEffect = wind;
    fan->collision = zone->GetComponent<engine::BoxCollider>();
    fan->rotationSpeed = timings.fanTurnsPerSecond;
    fan->slowDownDuration = timings.fanSlowDownSeconds;
    fan->pushForce = timings.fanPush;

    engine::GameObject* pad = Trigger("ButtonFanOff", room, At(2, 0.3f, 1.2f), {1, 0.6f, 1});
    Look("Button", pad->transform(), At(2, 0.03f, 1.2f), {0.8f, 0.06f, 0.8f}, kLaser);
    pad->AddComponent<ButtonFanOff>()->fans.emplace_back(fan);
}

void Mine(engine::Transform* room) {
    engine::GameObject* go = Trigger("Boom", room, At(-2, 0.25f, 8.5f), {1, 0.5f, 1});
    engine::GameObject* look = Look("Mine", go->transform(), At(-2, 0.05f, 8.5f), {0.6f, 0.1f, 0.6f}, kBomb);
    engine::GameObject* blast = Look("ef", go->transform(), At(-2, 0.6f, 8.5f), {1.2f, 1.2f, 1.2f}, kBlast);
    blast->SetActive(false);
    auto* mine = go->AddComponent<Boom>();
    mine->ef = blast;
    mine->meshRenderer = look->GetComponent<engine::MeshRenderer>();
    mine->_collider = go->GetComponent<engine::BoxCollider>();
}

void TrappedChest(engine::Transform* room) {
    const Vector3 at = At(-3.2f, 0.4f, 2.5f);
    engine::GameObject* go = Trigger("Chest", room, at, {1.6f, 1.2f, 1.6f});
    Solid("Body", go->transform(), at, {0.9f, 0.6f, 0.6f}, kWood);
    engine::GameObject* hinge = Point("Hinge", go->transform(), at + Vector3(0, 0.3f, -0.3f));
    Look("Lid", hinge->transform(), at + Vector3(0, 0.35f, 0), {0.9f, 0.1f, 0.6f}, kWood);
    engine::GameObject* bomb =
        Look("boom", go->transform(), at + Vector3(0, 0.2f, 0), {0.3f, 0.3f, 0.3f}, kBomb);
    engine::GameObject* blast =
        Look("ef", go->transform(), at + Vector3(0, 0.6f, 0), {1.4f, 1.4f, 1.4f}, kBlast);
    blast->SetActive(false);
    engine::GameObject* glow = Look("efGlow", go->transform(), at + Vector3(0, 0.5f, 0), {0.5f, 0.05f, 0.3f},
                                    engine::Color::FromHex(0xFFF176FF));
    auto* chest = go->AddComponent<Chest>();
    chest->_lap = hinge->transform();
    chest->boom = bomb;
    chest->ef = blast;
    chest->efGlow = glow;
    chest->euler = {-100, 0, 0};
}

// A stair up to a ledge along the west wall; it gives way under the player.
void StairToLedge(engine::Transform* room) {
    Solid("SideLedge", room, At(-3.4f, 0.5f, 10.6f), {1.2f, 1, 2.6f}, kWall);
    engine::GameObject* go = Trigger("EnemaStair", room, At(-2.4f, 0.9f, 10.6f), {0.8f, 0.8f, 1.2f});
    engine::GameObject* step =
        Solid("Step", go->transform(), At(-2.4f, 0.25f, 10.6f), {0.8f, 0.5f, 1.2f}, kWood);
    auto* stair = go->AddComponent<EnemaStair>();
    stair->_meshRenderers.emplace_back(step->GetComponent<engine::MeshRenderer>());
    stair->_collider = step->GetComponent<engine::BoxCollider>();
}

void FurnishTrapCorridor(engine::Transform* room, const PropTimings& timings) {
    SpinningLaser(room);
    FanAndSwitch(room, timings);
    Mine(room);
    TrappedChest(room);
    StairToLedge(room);
    room->gameObject()->AddComponent<RoomPolice>()->ID = 1;
}

const bool registered = rooms::Register(1, FurnishTrapCorridor);

} // namespace
} // namespace prison
