#include "modes/Rezuv_Haven/content/HavenPlayer.h"

#include "modes/Rezuv_Haven/PlayerBuildItem.h"

#include "shell/datas/BuildConstants.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace Rezuv_Haven {
namespace {
namespace Layers = shell::BuildConstants::Layers;
constexpr float kReach = 10; // metres
} // namespace

PlayerBuildItem& EnsureBuildPart(shell::Fennick_reskin::Player& player) {
    if (PlayerBuildItem* part = player.GetComponent<PlayerBuildItem>()) return *part;
    auto* part = player.gameObject()->AddComponent<PlayerBuildItem>();
    part->layercanBuild = Layers::GroundMask;
    part->layercanNotBuild = Layers::cantBuildMask;
    part->raycastRange = kReach;
    part->greenMaterial = engine::Material::Create(engine::Color(0.2f, 0.9f, 0.3f, 0.6f));
    part->redMaterial = engine::Material::Create(engine::Color(0.95f, 0.2f, 0.2f, 0.6f));
    return *part;
}

} // namespace Rezuv_Haven
