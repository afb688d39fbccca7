// The usable objects' content: the pool's basketball, the court of scene 18 and the player's parts.
#include "modes/Rezuv_Haven/content/HavenShapes.h"
#include "modes/Rezuv_Haven/content/HavenCourt.h"

#include "modes/Rezuv_Haven/Basketball/PlayerBasketball.h"
#include "modes/Rezuv_Haven/Basketball/ScoreBasketball.h"
#include "modes/Rezuv_Haven/Basketball/Scoreboard.h"
#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/Use/ObjectCanUse.h"
#include "modes/Rezuv_Haven/Use/PlayerOutLine.h"
#include "modes/Rezuv_Haven/content/CourtLayout.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"

#include "shell/content/SceneBlocks.h"
#include "shell/datas/BuildConstants.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <string>

namespace Rezuv_Haven {
namespace {

namespace L = layout;
namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;
using engine::Vector3;

constexpr const char* kBallTemplate = "Basketball";
constexpr unsigned kBall = 0xFF8929FF, kOutline = 0xFFF17680, kPole = 0x607D8BFF, kBoard = 0xFAFAFAFF,
                   kRing = 0xE53935FF, kRack = 0x8D6E63FF;

// A ball anyone can pick up: its collider on ObjUse, a glowing shell as its outline.
void BuildBall(engine::GameObject& root) {
    // Serves both as the registered template's builder and for Rack, so both kinds of ball are
    // alike. Layer, collider and ObjectCanUse all sit on the root, where a look ray that hits the
    // ball finds the tag.
    root.layer = Layers::ObjUse;
    root.tag = std::string(Tags::Basketball);
    const float d = 2 * L::kBallRadius;
    Shape(engine::PrimitiveType::Sphere, "model", root.transform(), {0, 0, 0}, {d, d, d}, kBall);
    // The shell is a quarter wider than the ball: 0.375 m round 0.3 m, so it stands out by about 4
    // cm.
    const float o = d * 1.25f;
    engine::GameObject* outline =
        Shape(engine::PrimitiveType::Sphere, "outLine", root.transform(), {0, 0, 0}, {o, o, o}, kOutline);
    root.AddComponent<engine::SphereCollider>()->SetRadius(L::kBallRadius);
    root.AddComponent<engine::Rigidbody>()->SetMass(L::kBallMass);
    auto* usable = root.AddComponent<ObjectCanUse>();
    usable->outLine = outline;
    usable->objectType = ObjectType::Basketball;
}

void Hoop(engine::Transform* court) {
    const Vector3 ring = L::kHoopAt;
    // Centred at 3.05 / 2 + 0.3 = 1.825 and 3.65 m high, the pole reaches from the ground to 0.6 m
    // above the ring.
    Shape(engine::PrimitiveType::Cube, "pole", court, {ring.x, ring.y / 2 + 0.3f, ring.z + 1.2f},
          {0.15f, ring.y + 0.6f, 0.15f}, kPole);
    // SolidBox gets a world position while Shape gets a local one, hence the court's position
    // added here.
    shell::scenebuild::SolidBox(
        "backboard", court->position() + Vector3(ring.x, ring.y + 0.5f, ring.z + 1.0f), {1.8f, 1.1f, 0.08f},
        Layers::Default, Tags::Untagged, engine::Color::FromHex(kBoard), court);
    Shape(engine::PrimitiveType::Cylinder, "ring", court, ring,
          {2 * L::kRingRadius, 0.02f, 2 * L::kRingRadius}, kRing);
    engine::GameObject* hoop = engine::GameObject::Create("ScoreBasketball", court);
    // Lowered by half its height, so its top is level with the ring: 0.4 m high, it fills 2.65 to
    // 3.05.
    hoop->transform()->SetLocalPosition(ring - Vector3(0, L::kHoopTrigger.y / 2, 0));
    hoop->layer = Layers::Ignore_Raycast;
    auto* trigger = hoop->AddComponent<engine::BoxCollider>();
    trigger->SetSize(L::kHoopTrigger);
    trigger->SetIsTrigger(true);
    hoop->AddComponent<ScoreBasketball>();

    // The counter faces the thrower, above the board.
    engine::GameObject* canvas = engine::UIFactory::CreateObject("Scoreboard", court);
    // The board's front face is 0.96 behind the ring's centre (1.0 less half of 0.08), so 0.95
    // keeps the canvas 1 cm ahead of it; the canvas reaches below the board's top and would be
    // partly hidden otherwise.
    canvas->transform()->SetLocalPosition({ring.x, ring.y + 1.4f, ring.z + 0.95f});
    canvas->transform()->SetLocalRotation(engine::Euler(0, 180, 0));
    // One canvas unit becomes a centimetre: 300 by 120 units give a counter 3 m wide and 1.2 m
    // high.
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    canvas->GetComponent<engine::RectTransform>()->SetSizeDelta({300, 120});
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    engine::Text* label = engine::UIFactory::CreateText("scoreText", canvas->transform(), "0", 90);
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    label->GetComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    canvas->AddComponent<Scoreboard>()->scoreText = label;
}

// The rack's balls rest on its top.
void Rack(engine::Transform* court) {
    const Vector3 at = L::kRackAt;
    shell::scenebuild::SolidBox("BallRack", court->position() + at + Vector3(0, L::kRackHeight / 2, 0),
                                {0.6f, L::kRackHeight, 1.8f}, Layers::Default, Tags::Untagged,
                                engine::Color::FromHex(kRack), court);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* ball = engine::GameObject::Create("Basketball" + std::to_string(i), court);
        BuildBall(*ball);
        // The factor 1 - i gives 1, 0 and -1, so the balls lie 0.5 m apart about the rack's
        // middle, their centres at 1.97 + 0.15 = 2.12 m.
        ball->transform()->SetLocalPosition(
            at + Vector3(0, L::kRackHeight + L::kBallRadius, (1 - i) * L::kRackBallSpacing));
    }
}

// Returns a value so that a static's initialiser can call it at start-up.
bool RegisterBall() {
    engine::Templates::Register(kBallTemplate, BuildBall);
    return true;
}

} // namespace

void BuildCourt(engine::Transform* town) {
    // Left at the town's origin, so CourtLayout's coordinates serve as local positions.
    engine::GameObject* court = engine::GameObject::Create("Court", town);
    Hoop(court->transform());
    Rack(court->transform());
}

// Can be called again for the same player: a part already there keeps its settings, while the
// HUD's handler is set anew, so the last player passed in gets the button.
void EnsureUseParts(shell::Fennick_reskin::Player& player) {
    if (!player.GetComponent<PlayerOutLine>()) {
        auto* look = player.gameObject()->AddComponent<PlayerOutLine>();
        // With the part's default mask of 0 the ray would meet nothing.
        look->layerMask = Layers::ObjUseMask;
        look->distanceRay = L::kLookReach;
    }
    PlayerBasketball* ball = player.GetComponent<PlayerBasketball>();
    if (!ball) {
        ball = player.gameObject()->AddComponent<PlayerBasketball>();
        ball->speed = L::kThrowSpeed;
        // A child of the player, so the held ball's spot moves and turns with the body.
        engine::GameObject* spawn = engine::GameObject::Create("currentSpawn", player.transform());
        spawn->transform()->SetLocalPosition(L::kBallSpawnOnPlayer);
        ball->currentSpawn = spawn->transform();
    }
    if (IGRezuvHavenPanel* hud = Hud())
        hud->onUseBasketball = [ref = engine::Ref<PlayerBasketball>(ball)] {
            // The Ref is tested at the press, so a press after the player's part is gone does
            // nothing.
            if (ref) ref->PickUp();
        };
}

static const bool registered = RegisterBall();

} // namespace Rezuv_Haven
