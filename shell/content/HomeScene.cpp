#include "shell/content/SceneTable.h"

#include "shell/content/HomeUi.h"

#include "shell/datas/BuildConstants.h"
#include "shell/ui/FlyInEffectController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace shell {

// The hub: its camera and sun, and the persistent interface with its counters and notices; the home
// screen and the shared player's stage come with the hub.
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
    engine::GameObject::Create("FlyInEffectController")->AddComponent<_marrowkin::FlyInEffectController>();
}

} // namespace shell
