#include "shell/content/HomeLayout.h"
#include "shell/content/HomeUi.h"
#include "shell/content/SceneTable.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace shell {
namespace {

namespace L = home_layout;
namespace Layers = BuildConstants::Layers;

// A solid box from `centre` with `size`, drawn as a cube.
engine::GameObject* Block(const char* name, engine::Vector3 centre, engine::Vector3 size, int layer,
                          std::string_view tag, engine::Color color) {
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, name);
    go->transform()->SetPosition(centre);
    go->transform()->SetLocalScale(size);
    go->layer = layer;
    go->tag = std::string(tag);
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return go;
}

void Ground() {
    namespace Tags = BuildConstants::Tags;
    const float half = L::kFloorSize / 2;
    Block("Ground", {0, -L::kFloorThickness / 2, 0}, {L::kFloorSize, L::kFloorThickness, L::kFloorSize},
          Layers::Ground, Tags::Ground, engine::Color::FromHex(0x7CB342FF));
    const engine::Color wall = engine::Color::FromHex(0xB0BEC5FF);
    const float y = L::kWallHeight / 2, t = L::kWallThickness;
    Block("WallNorth", {0, y, half}, {L::kFloorSize, L::kWallHeight, t}, Layers::Default, Tags::Untagged,
          wall);
    Block("WallSouth", {0, y, -half}, {L::kFloorSize, L::kWallHeight, t}, Layers::Default, Tags::Untagged,
          wall);
    Block("WallEast", {half, y, 0}, {t, L::kWallHeight, L::kFloorSize}, Layers::Default, Tags::Untagged,
          wall);
    Block("WallWest", {-half, y, 0}, {t, L::kWallHeight, L::kFloorSize}, Layers::Default, Tags::Untagged,
          wall);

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

} // namespace

// The hub: its camera and sun, the persistent interface with its counters and notices, the ground the
// shared player stands on, and the player. The home screen comes with the hub's panels.
void BuildHomeScene(engine::Scene) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = std::string(BuildConstants::Tags::MainCamera);
    cam->transform()->SetPosition({0, 6, -10});
    cam->transform()->SetRotation(engine::Euler(20, 0, 0));
    cam->AddComponent<engine::Camera>();

    auto* sun = engine::GameObject::Create("Directional Light");
    sun->transform()->SetRotation(engine::Euler(50, -30, 0));
    sun->AddComponent<engine::Light>(engine::LightType::Directional);

    BuildHomeUi();
    Ground();
    PlacePlayer();
}

} // namespace shell
