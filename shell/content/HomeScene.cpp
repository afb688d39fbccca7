#include "shell/content/HomeLayout.h"
#include "shell/content/HomeUi.h"
#include "shell/content/SceneBlocks.h"
#include "shell/content/SceneTable.h"
#include "shell/content/ShellTemplates.h"
#include "shell/content/ShopLayout.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/ui/FlyInEffectController.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace shell {
namespace {

namespace L = home_layout;
namespace Layers = BuildConstants::Layers;

engine::GameObject* Block(const char* name, engine::Vector3 centre, engine::Vector3 size, int layer,
                          std::string_view tag, engine::Color color) {
    return scenebuild::SolidBox(name, centre, size, layer, tag, color);
}

void Ground() {
    namespace Tags = BuildConstants::Tags;
    const engine::Color wall = engine::Color::FromHex(0xB0BEC5FF);
    scenebuild::WalledSquare({0, 0, 0}, {L::kFloorSize, L::kFloorThickness, L::kWallHeight, L::kWallThickness,
                                         engine::Color::FromHex(0x7CB342FF), wall});

    const engine::Color stair = engine::Color::FromHex(0xFFCC80FF);
    for (int i = 0; i < 2; ++i) {
        const float height = L::kStepHeight * static_cast<float>(i + 1);
        const engine::Vector3 centre =
            L::kStepsAt + engine::Vector3(0, height / 2, L::kStepDepth * (i + 0.5f));
        Block(i == 0 ? "Step1" : "Step2", centre, {L::kStepWidth, height, L::kStepDepth}, Layers::Stair,
              Tags::Untagged, stair);
    }

    Block("Platform", L::kPlatformAt + engine::Vector3(0, L::kPlatformHeight / 2, 0),
          {L::kPlatformSize, L::kPlatformHeight, L::kPlatformSize}, Layers::Default, Tags::Untagged, wall);
    const float front = L::kPlatformAt.z - L::kPlatformSize / 2 - L::kLadderDepth / 2;
    Block("Ladder", {L::kPlatformAt.x, L::kPlatformHeight / 2, front},
          {L::kLadderWidth, L::kPlatformHeight, L::kLadderDepth}, Layers::Ladder, Tags::Ladder,
          engine::Color::FromHex(0x8D6E63FF));
}

// The shared player stands at the centre; one made before (a mode's LoadGame) is kept.
void PlacePlayer() {
    const auto controller = GameController::Instance();
    const auto manager = GameManager::Instance();
    if (!controller || !manager) {
        engine::Debug::LogError("The hub has no GameController or GameManager: no player");
        return;
    }
    if (!controller->player) {
        if (engine::GameObject* go = engine::Instantiate(manager->Pool.player)) {
            go->transform()->SetPosition(L::kPlayerAt);
            controller->player = go->GetComponent<Fennick_reskin::Player>();
        }
    }
    if (controller->player)
        manager->GameConfig.playerConfigCollection.SetPlayerConfig(GameType::None, controller->player.get());
}

// The shop's preview figure on its stage with its own camera, which draws the shop's top band. Hidden (its
// camera with it) until the shop opens.
void PreviewStage() {
    const auto controller = GameController::Instance();
    if (!controller) return;
    Block("PreviewStage", L::kPreviewStageAt - engine::Vector3(0, L::kPreviewStageHeight / 2, 0),
          {L::kPreviewStageSize, L::kPreviewStageHeight, L::kPreviewStageSize}, Layers::Default,
          BuildConstants::Tags::Untagged, engine::Color::FromHex(0x3A4A7AFF));
    engine::GameObject* figure = engine::Instantiate(kPlayerPreviewTemplate);
    if (!figure) return;
    figure->transform()->SetPosition(L::kPreviewStageAt);
    engine::GameObject* eye = engine::GameObject::Create("PreviewCamera");
    eye->transform()->SetParent(figure->transform(), false);
    eye->transform()->SetLocalPosition(L::kPreviewCameraOffset);
    eye->transform()->SetLocalRotation(engine::Euler(L::kPreviewCameraPitch, 180, 0));
    auto* cam = eye->AddComponent<engine::Camera>();
    cam->depth = 1;
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = engine::Color::FromHex(0x2B3A67FF);
    cam->rect = {ShopLayout::kFrameX, ShopLayout::kFrameY, ShopLayout::kFrameW, ShopLayout::kFrameH};
    controller->PlayerPreview = figure->GetComponent<Fennick_reskin::PlayerPreview>();
    figure->SetActive(false);
}

// One rig for the whole game: made here once, kept when the hub loads again.
void BuildCameraRig() {
    if (FollowPlayer::Instance()) return;
    const auto manager = GameManager::Instance();
    engine::GameObject* rig =
        engine::Instantiate(manager ? manager->Pool.followPlayer : Fennick_reskin::Pool().followPlayer);
    if (!rig) return;
    const auto controller = GameController::Instance();
    if (!controller) return;
    controller->cam = rig;
    controller->audioListener = rig->GetComponentInChildren<engine::AudioListener>();
}

// The hub's sky and ambient colours, from the lighting of the hub's own mode entry.
void Lighting() {
    if (const auto manager = GameManager::Instance())
        manager->GameConfig.lightingDataCollection.SetLightingData(GameType::None);
    else
        engine::Debug::LogError("GameManager.Instance is null");
}

// The chase roster's preview stage: empty and hidden until the roster opens.
void BotHolder() {
    engine::GameObject* holder = engine::GameObject::Create("BotHolder");
    holder->transform()->SetPosition(L::kBotHolderAt);
    holder->SetActive(false);
    if (const auto controller = GameController::Instance()) controller->BotHolder = holder;
}

} // namespace

// The hub: the camera rig, the sun, sky and ambient colours, the persistent interface with the home screen
// and its panels, the ground the shared player stands on, the player and the roster's stage.
void BuildHomeScene(engine::Scene) {
    BuildCameraRig();

    auto* sun = engine::GameObject::Create("Directional Light");
    sun->transform()->SetRotation(engine::Euler(50, -30, 0));
    sun->AddComponent<engine::Light>(engine::LightType::Directional);
    Lighting();

    BuildHomeUi();
    engine::GameObject::Create("FlyInEffectController")->AddComponent<_marrowkin::FlyInEffectController>();
    Ground();
    PlacePlayer();
    BotHolder();
    PreviewStage();
}

} // namespace shell
