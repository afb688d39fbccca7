/*
 * Builds the camera rig as a chain of root, po, p1 and cam, and registers the builder under the
 * pool's followPlayer key. The pitch sits on the root and the pivots start without an offset, so
 * FollowPlayer can move each level separately. The camera object also carries the collider
 * component and the audio listener.
 */
#include "shell/content/RigTemplate.h"

#include "shell/Camera/CameraCollider.h"
#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/Pool.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"

namespace shell {
namespace {

namespace Layers = BuildConstants::Layers;

constexpr float kRootPitch = 35.f; // degrees
constexpr float kViewAngle = 60.f; // vertical, degrees
constexpr float kDisMin = 1.5f;    // world units
constexpr int kAllButUi = ~Layers::UIMask;

engine::Transform* Pivot(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // Passing false keeps the pivot's local values, so it starts exactly at its parent.
    go->transform()->SetParent(parent, false);
    return go->transform();
}

void BuildRig(engine::GameObject& root) {
    root.name = "FollowPlayer";
    root.transform()->SetLocalRotation(engine::Euler(kRootPitch, 0, 0));
    engine::Transform* po = Pivot("po", root.transform());
    engine::Transform* p1 = Pivot("p1", po);
    engine::Transform* camT = Pivot("cam", p1);

    engine::GameObject* camGo = camT->gameObject();
    camGo->tag = std::string(BuildConstants::Tags::MainCamera);
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->fieldOfView = kViewAngle;
    camera->orthographic = false;
    camera->cullingMask = kAllButUi;
    auto* collider = camGo->AddComponent<CameraCollider>();
    collider->dis_min = kDisMin;
    collider->offer = 0;
    collider->_layerMask = Layers::DefaultMask;
    camGo->AddComponent<engine::AudioListener>();

    auto* rig = root.AddComponent<FollowPlayer>();
    rig->cam = camT;
    rig->po = po;
    rig->p1 = p1;
    rig->_cameraCollider = collider;
    // Three culling masks to switch between by index; the middle one also leaves out the player's
    // layer, which hides the player.
    rig->cullingMask = {kAllButUi, kAllButUi & ~Layers::PlayerMask, kAllButUi};
    // Rig and collider point at each other, so this link waits until both exist.
    collider->followPlayer = rig;
}

} // namespace

void RegisterRigTemplate() {
    engine::Templates::Register(Fennick_reskin::Pool().followPlayer, BuildRig);
}

} // namespace shell
