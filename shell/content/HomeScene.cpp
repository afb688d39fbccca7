#include "shell/content/SceneTable.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/content/HomeUi.h"
#include "shell/manager/GameController.h"
#include "shell/manager/Pool.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Light.h"

namespace shell {
namespace {

// One rig for the whole game: made here once, kept when the hub loads again.
void BuildCameraRig() {
    if (FollowPlayer::Instance()) return;
    engine::GameObject* rig = engine::Instantiate(Fennick_reskin::Pool().followPlayer);
    if (!rig) return;
    const auto controller = GameController::Instance();
    if (!controller) return;
    controller->cam = rig;
    controller->audioListener = rig->GetComponentInChildren<engine::AudioListener>();
}

} // namespace

// The hub: the camera rig and the sun, and the persistent interface with its counters and notices; the home
// screen and the shared player's stage come with the hub.
void BuildHomeScene(engine::Scene) {
    BuildCameraRig();

    auto* sun = engine::GameObject::Create("Directional Light");
    sun->transform()->SetRotation(engine::Euler(50, -30, 0));
    sun->AddComponent<engine::Light>(engine::LightType::Directional);

    BuildHomeUi();
}

} // namespace shell
