/*
 * Fits the shared player with the components the haven needs, creating them in code and filling in
 * their fields. One step handles placement, one the wings and one the look ray with the ball. The
 * first two look for their own component on the player and return at once if it is there, so a
 * repeated call adds nothing. That component is the only record of the work, so values set here
 * are not refreshed on a later call.
 */
#include "modes/Rezuv_Haven/content/HavenPlayer.h"

#include "modes/Rezuv_Haven/PlayerBuildItem.h"
#include "modes/Rezuv_Haven/PlayerWing.h"
#include "modes/Rezuv_Haven/content/HavenCourt.h"

#include "shell/datas/BuildConstants.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerOutFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Rezuv_Haven {
namespace {
namespace Layers = shell::BuildConstants::Layers;
constexpr float kReach = 10;                        // metres
constexpr engine::Vector3 kWingAt{0, 1.3f, -0.25f}; // on the back
constexpr engine::Vector3 kWingSize{0.7f, 0.5f, 0.05f};

void BuildPart(shell::Fennick_reskin::Player& player) {
    if (player.GetComponent<PlayerBuildItem>()) return;
    auto* part = player.gameObject()->AddComponent<PlayerBuildItem>();
    part->layercanBuild = Layers::GroundMask;
    part->layercanNotBuild = Layers::cantBuildMask;
    part->raycastRange = kReach;
    part->greenMaterial = engine::Material::Create(engine::Color(0.2f, 0.9f, 0.3f, 0.6f));
    part->redMaterial = engine::Material::Create(engine::Color(0.95f, 0.2f, 0.2f, 0.6f));
}

// A pair of flat wings, tinted by outfit, hidden until flight.
engine::GameObject* WingModel(engine::Transform* parent, int id) {
    engine::GameObject* model = engine::GameObject::Create("Wing" + std::to_string(id), parent);
    model->transform()->SetLocalPosition(kWingAt);
    // The factor runs 0, 0.25, 0.5, 0.75, 1 for ids 0 to 4, from white to light blue, and id 5 is
    // white again. Both halves share this one material.
    const auto color = engine::Material::Create(
        engine::Color::Lerp(engine::Color(1, 1, 1, 1), engine::Color(0.4f, 0.7f, 1, 1), (id % 5) / 4.f));
    for (const float side : {-1.f, 1.f}) {
        engine::GameObject* half = engine::CreatePrimitive(engine::PrimitiveType::Cube,
                                                           side < 0 ? "left" : "right", model->transform());
        half->transform()->SetLocalPosition({side * kWingSize.x / 2, 0, 0});
        half->transform()->SetLocalRotation(engine::Euler(0, 0, side * 15));
        half->transform()->SetLocalScale(kWingSize);
        half->GetComponent<engine::MeshRenderer>()->SetMaterial(color);
    }
    model->SetActive(false);
    return model;
}

void Wings(shell::Fennick_reskin::Player& player) {
    if (player.GetComponent<PlayerWing>()) return;
    auto* wing = player.gameObject()->AddComponent<PlayerWing>();
    const int outfits = player.plyaerOutFit ? static_cast<int>(player.plyaerOutFit->anim.size()) : 1;
    // At least one pair is made, even without an outfit component or with an empty `anim`. Pairs
    // are pushed in id order, so an index into `listWings` is also the id that chose the tint.
    for (int id = 0; id < std::max(outfits, 1); ++id)
        wing->listWings.push_back(WingModel(player.transform(), id));
}

} // namespace

void EnsureHavenParts(shell::Fennick_reskin::Player& player) {
    BuildPart(player);
    Wings(player);
    EnsureUseParts(player);
}

} // namespace Rezuv_Haven
