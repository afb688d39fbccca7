/*
 * Moves and turns the camera rig every update. Top view pans with the pointer and needs no target;
 * the other views follow the target, then turn by the touch field's drag. CamType selects the path
 * and is also read by CameraCollider, which sets the camera's distance later in the frame.
 * SetTarget and SetCamType keep the collider and the engine camera in step with the rig.
 */
#include "shell/Camera/FollowPlayer.h"

#include "shell/Camera/CameraCollider.h"
#include "shell/Camera/TouchField.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace shell {
namespace {

// Without a controller the type is None, so callers take their ordinary branch.
GameType CurrentGameType() {
    const auto controller = GameController::Instance();
    return controller ? controller->GameType : GameType::None;
}

// Euler angles read back in [0, 360); limits are signed.
float Signed(float degrees) {
    // 350 becomes -10, while 180 stays 180.
    return degrees > 180.f ? degrees - 360.f : degrees;
}

Fennick_reskin::Player* SharedPlayer() {
    const auto controller = GameController::Instance();
    return controller ? controller->player.get() : nullptr;
}

bool BazookaInHand() {
    const Fennick_reskin::Player* player = SharedPlayer();
    return player && player->WeaponType == WeaponType::BazookaFruit;
}

} // namespace

void FollowPlayer::Start() {
    trans = transform();
    // SetCamType changes mask and projection through this cached camera; until it is set, a call
    // only stores the type and moves cam.
    if (cam) _camera = cam->GetComponent<engine::Camera>();
    if (!_touchField)
        if (const auto ui = UIManager::Instance()) _touchField = ui->touchField;
}

void FollowPlayer::Update() {
    if (!trans) return;
    if (CamType == CameraType::TopView) {
        PanTopView();
        if (p1) p1->SetLocalRotation(engine::Quat::identity);
        return;
    }
    // Without a target nothing moves, p1 included.
    if (!target) return;
    Follow();
    Turn();
    if (p1) p1->SetLocalRotation(engine::Euler(kTilt, 0, 0));
}

void FollowPlayer::Follow() {
    const engine::Vector3 goal = target->position();
    if (CurrentGameType() == GameType::WuzzleRezuv) {
        // This game type locks the rig onto the target without smoothing, and lifts po by 1 while
        // the bazooka is in hand.
        trans->SetPosition(goal);
        if (po && BazookaInHand()) po->SetLocalPosition({0, 1, 0});
        return;
    }
    if (po) po->SetLocalPosition({0, 0, 0});
    const engine::Vector3 from = trans->position();
    // Covers a fixed share of the gap per update: with 0.25, a gap of 8 shrinks to 6. A value of 1
    // or more jumps to the target, and 0 or less holds the rig still.
    trans->SetPosition(from + (goal - from) * engine::Mathf::Clamp01(smooth_speed));
}

void FollowPlayer::Turn() {
    const engine::Vector2 d = _touchField ? _touchField->TouchDist : engine::Vector2(0, 0);
    trans->Rotate(engine::Vector3(d.y * speedRotate, d.x * speedRotate, 0), engine::Space::Self);
    const engine::Vector3 e = trans->localEulerAngles();
    // Turning about the rig's own axes builds up roll, so the angles are read back and written
    // with z at 0. Pitch passes through Signed first: a slight upward look of -10 may read as 350,
    // which the clamp would push to maxY.
    trans->SetLocalEulerAngles({engine::Mathf::Clamp(Signed(e.x), minY, maxY), e.y, 0});
}

void FollowPlayer::PanTopView() {
    if (p1) p1->SetLocalPosition({0, 0, 0});
    if (po) po->SetLocalPosition({0, 0, 0});
    trans->SetLocalRotation(engine::Euler(90, 0, 0));
    const bool touching = engine::Input::touchCount() > 0;
    const engine::Vector3 pointer =
        touching ? engine::Vector3(engine::Input::GetTouch(0).position, 0) : engine::Input::mousePosition();
    const bool down = engine::Input::GetMouseButtonDown(0) ||
                      (touching && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
    if (down) {
        // The first frame of a press only stores the pointer. Otherwise the rig would jump by the
        // distance between the last drag and this press.
        lastMousePosition = pointer;
        return;
    }
    if (!touching && !engine::Input::GetMouseButton(0)) return;
    const engine::Vector3 delta = pointer - lastMousePosition;
    const float step = speedPan * engine::Time::deltaTime();
    // The signs are reversed so the ground follows the pointer: dragging right moves the rig left.
    // Screen y maps to world z, and world space is needed because the rig itself is pitched by 90
    // degrees.
    trans->Translate({-delta.x * step, 0, -delta.y * step}, engine::Space::World);
    lastMousePosition = pointer;
}

void FollowPlayer::SetTarget(engine::Transform* newTarget) {
    target = newTarget;
    // The target is stored even without a collider. With one, limit and layers are set on both
    // branches, so values from BikeMaster do not linger after a change of game.
    if (!_cameraCollider) return;
    _cameraCollider->SetTarget(newTarget);
    if (CurrentGameType() == GameType::BikeMaster) {
        _cameraCollider->setDisMaxBike();
    } else {
        _cameraCollider->dis_max = kDisMax;
        _cameraCollider->_layerMask = BuildConstants::Layers::DefaultMask;
    }
}

void FollowPlayer::SetInfo() {
    engine::Transform* root = transform();
    const float yaw = target ? target->eulerAngles().y : 0.f;
    // Lines the rig up behind the target's heading, or at yaw 0 when there is none.
    root->SetLocalRotation(engine::Euler(kPitch, yaw, 0));
    if (po) po->SetLocalRotation(engine::Quat::identity);
}

void FollowPlayer::ResetCam() {
    ShowWinCamera(false);
    if (!cam) return;
    // This drops the distance to 0; in third person CameraCollider then eases it out again from
    // dis_min or beyond.
    cam->SetLocalPosition({0, 0, 0});
    cam->SetLocalRotation(engine::Quat::identity);
}

// Only the yaw is used; pitch is the fixed checkpoint value and roll is 0, whatever the caller
// passes.
void FollowPlayer::ResetCam(float, float y, float) {
    transform()->SetRotation(engine::Euler(kCheckPointPitch, y, 0));
    if (po) po->SetLocalRotation(engine::Quat::identity);
}

void FollowPlayer::OnWin() {
    ShowWinCamera(true);
}

void FollowPlayer::SetCamType(CameraType t) {
    CamType = t;
    // Indexed by the enum's value, so cullingMask needs an entry for each view, in the enum's
    // order.
    if (_camera) _camera->cullingMask = cullingMask[static_cast<std::size_t>(t)];
    const bool top = t == CameraType::TopView;
    // In top view fieldOfView serves as cam's local z offset, not as an angle. The other views
    // start at 0 and leave the distance to CameraCollider.
    if (cam) cam->SetLocalPosition(top ? engine::Vector3(0, 0, fieldOfView) : engine::Vector3(0, 0, 0));
    if (!_camera) return;
    _camera->orthographic = top;
    _camera->orthographicSize = top ? kTopViewSize : kPerspectiveSize;
}

void FollowPlayer::ResetCamType() {
    CamType = CameraType::ThirdView;
    SetCamType(CameraType::ThirdView);
}

void FollowPlayer::SetP1(float x, float y, float z) {
    if (p1) p1->SetLocalPosition({x, y, z});
}

void FollowPlayer::ResetP1() {
    if (p1) p1->SetLocalPosition({0, 0, 0});
}

void FollowPlayer::ShowWinCamera(bool shown) {
    const Fennick_reskin::Player* player = SharedPlayer();
    if (player && player->virtuarCamWin) player->virtuarCamWin->SetActive(shown);
}

// Signed like the limits in Turn, so the result can be compared with minY and maxY.
float FollowPlayer::Pitch() const {
    return Signed(transform()->localEulerAngles().x);
}

float FollowPlayer::Yaw() const {
    return transform()->localEulerAngles().y;
}

// The camera sits at negative local z behind the rig, hence the absolute value; 0 without a
// camera.
float FollowPlayer::Distance() const {
    return cam ? std::abs(cam->localPosition().z) : 0.f;
}

} // namespace shell
