// Room 2, the yard: a laser sweeping the way's middle, fireballs rolling down a gutter along the west side,
// the lava pit (its bottom "TrapTele") crossed on a moving platform with a wooden shortcut beside it that
// gives way, a glass pane beside the way, a wind shaft up to a ledge and the lever gate on to room 3.
#include "modes/prison/content/PrisonBlocks.h"
#include "modes/prison/content/PrisonRooms.h"
#include "modes/prison/props/Carriers.h"
#include "modes/prison/props/Doors.h"
#include "modes/prison/props/Traps.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace prison {
namespace {

using engine::Vector3;
using namespace build;
using namespace Fennick_reskin;

const float kZ = layout::RoomStart(2);
constexpr float kLaserIn = 3.8f; // m into the room
constexpr float kGutterX = -2.1f, kGutterWidth = 1.2f;
constexpr float kGutterFrom = 0.6f, kGutterTo = 11.6f; // m into the room
constexpr float kGutterLow = 0.1f, kGutterHigh = 0.9f; // m, its floor at either end
constexpr float kPlatformX = 1.9f, kPlatformSize = 1.6f;
constexpr float kPlatformSeconds = 2; // one way
constexpr float kPlankX = 0.6f, kPlankWidth = 0.8f;
constexpr float kLavaScroll = 0.3f; // texture units per second
const engine::Color kLava = engine::Color::FromHex(0xFF5722FF);
const engine::Color kGlass = engine::Color(0.7f, 0.9f, 1, 0.4f);

Vector3 At(float x, float y, float in) {
    return {x, y, kZ + in};
}
const float kLavaIn = layout::kLavaStart - kZ;

void SweepingLaser(engine::Transform* room) {
    engine::GameObject* go = Point("Laser", room, At(0, 0, kLaserIn));
    Beam("Beam", go->transform(), At(0, 1.2f, kLaserIn), {0.1f, 2.4f, 1}, kLaser);
    go->AddComponent<Laser>()->laseDirection = Laser::LaseDirection::moveLeftRight;
}

// A tilted box of the gutter: it rises toward the far end of the room.
void GutterPart(const char* name, engine::Transform* parent, float x, float up, Vector3 size) {
    const float length = kGutterTo - kGutterFrom;
    const float tilt = std::atan2(kGutterHigh - kGutterLow, length) * 180 / 3.14159265f;
    engine::GameObject* go = Solid(
        name, parent, At(x, (kGutterLow + kGutterHigh) / 2 + up, (kGutterFrom + kGutterTo) / 2), size, kWall);
    go->transform()->SetLocalEulerAngles({-tilt, 0, 0});
}

void FireBallGutter(engine::Transform* room, const PropTimings& timings) {
    engine::GameObject* gutter = Point("Gutter", room, At(kGutterX, 0, kGutterFrom));
    const float length = kGutterTo - kGutterFrom;
    GutterPart("GutterFloor", gutter->transform(), kGutterX, -0.1f, {kGutterWidth, 0.2f, length});
    for (const float side : {-1.f, 1.f})
        GutterPart("GutterRail", gutter->transform(), kGutterX + side * (kGutterWidth / 2 + 0.05f), 0.25f,
                   {0.1f, 0.5f, length});
    engine::GameObject* balls = Point("FireBalls", room, At(kGutterX, 0, kGutterTo));
    engine::GameObject* go = Point("SpawnFireBall", room, At(kGutterX, kGutterHigh + 0.5f, kGutterTo - 0.4f));
    auto* spawner = go->AddComponent<SpawnFireBall>();
    spawner->timeDelay = timings.fireBallEverySeconds;
    spawner->parentSpawn = balls->transform();
}

void LavaPit(engine::Transform* room) {
    const float bottom = -layout::kPitDepth + 0.05f;
    engine::GameObject* lava = Look("Lava", room, At(0, bottom, kLavaIn + layout::kLavaLength / 2),
                                    {layout::kRoomWidth, 0.05f, layout::kLavaLength}, kLava);
    auto* scroll = lava->AddComponent<fennick::AnimLava>();
    scroll->materialLava = lava->GetComponent<engine::MeshRenderer>()->sharedMaterials().front();
    scroll->moveOffset = kLavaScroll;
}

// The platform shuttles across the pit; the player rides under it while he stands on it.
void Platform(engine::Transform* room) {
    const float travel = layout::kLavaLength - kPlatformSize;
    const float nearIn = kLavaIn + kPlatformSize / 2;
    engine::GameObject* go =
        Trigger("ParentObject", room, At(kPlatformX, 0.4f, nearIn), {kPlatformSize, 0.8f, kPlatformSize});
    Solid("Deck", go->transform(), At(kPlatformX, -0.15f, nearIn), {kPlatformSize, 0.3f, kPlatformSize},
          kMetal);
    go->AddComponent<ParentObject>()->posParent = go->transform();
    engine::TweenAnimation* ride = Tween(go, engine::TweenAnimationType::Move,
                                         At(kPlatformX, 0.4f, nearIn + travel), kPlatformSeconds, -1);
    ride->easeType = engine::Ease::InOutSine;
    ride->autoPlay = true;
}

void WoodenShortcut(engine::Transform* room) {
    const float mid = kLavaIn + layout::kLavaLength / 2;
    engine::GameObject* go =
        Trigger("WoodenTrap", room, At(kPlankX, 0.3f, mid), {kPlankWidth, 0.6f, layout::kLavaLength});
    Solid("Plank", go->transform(), At(kPlankX, -0.1f, mid), {kPlankWidth, 0.2f, layout::kLavaLength}, kWood);
    go->AddComponent<WoodenTrap>();
}

// A pane beside the way past the pit: any hit makes it passable, the player's drops its shards.
void GlassPane(engine::Transform* room) {
    const Vector3 at = At(-1.3f, 1.1f, 10.2f);
    engine::GameObject* go = Solid("Glass", room, at, {0.08f, 2.2f, 2.4f}, kGlass);
    auto* glass = go->AddComponent<Glass>();
    glass->_collider = go->GetComponent<engine::BoxCollider>();
    glass->isFall = true;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* shard =
            Solid("Shard", room, at + Vector3(0.06f, 0, -0.8f + 0.8f * static_cast<float>(i)),
                  {0.05f, 2, 0.7f}, kGlass);
        shard->GetComponent<engine::BoxCollider>()->SetEnabled(false);
        auto* rb = shard->AddComponent<engine::Rigidbody>();
        rb->SetIsKinematic(true);
        rb->SetUseGravity(false);
        glass->rigs.emplace_back(rb);
        glass->colliders.emplace_back(shard->GetComponent<engine::BoxCollider>());
    }
}

void WindShaft(engine::Transform* room) {
    Solid("WindLedge", room, At(3.4f, 2.1f, 11.3f), {1.2f, 0.2f, 1.4f}, kWall);
    Trigger("Wind", room, At(3.4f, 1.5f, 10.1f), {1.2f, 3, 1})->AddComponent<Wind>();
}

void LeverGate(engine::Transform* room) {
    const float doorIn = layout::kRoomLength - 0.3f;
    engine::GameObject* closed =
        Solid("gateOff", room, At(0, 1.4f, doorIn), {layout::kDoorWidth, 2.8f, 0.2f}, kMetal);
    engine::GameObject* open =
        Look("gateOn", room, At(0, 2.8f, doorIn), {layout::kDoorWidth, 0.3f, 0.2f}, kSignal);
    engine::GameObject* lever =
        Trigger("HandleGate", room, At(0, 1, doorIn - 1.2f), {layout::kDoorWidth, 2, 0.8f});
    Look("Lever", lever->transform(), At(1.2f, 1, doorIn - 1.2f), {0.1f, 0.6f, 0.1f}, kLaser);
    auto* handle = lever->AddComponent<HandleGate>();
    handle->gateOn = open;
    handle->gateOff = closed;
}

void FurnishYard(engine::Transform* room, const PropTimings& timings) {
    SweepingLaser(room);
    FireBallGutter(room, timings);
    LavaPit(room);
    Platform(room);
    WoodenShortcut(room);
    GlassPane(room);
    WindShaft(room);
    LeverGate(room);
}

const bool registered = rooms::Register(2, FurnishYard);

} // namespace
} // namespace prison
