/*
 * Feeds the touch field's drag into a camera in two ways. Cinetouch settles in Start whether the
 * orbit camera is in use, then adds the drag to its two axes; CameraController sums the drag into
 * a yaw and pitch of its own and writes them to a root object as a rotation.
 */
#include "modes/prison/side/CameraWidgets.h"

#include "modes/prison/PrisonManagers.h"

#include "shell/Camera/TouchField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/FreeLookCamera.h"
#include "engine/render/VirtualCameraCollider.h"

#include <algorithm>

namespace prison {

void Cinetouch::Start() {
    if (const auto gm = Fennick_reskin::GameManager::Instance())
        _camType = gm->GameConfig.CameraType;
    else
        engine::Debug::LogWarning("{0}: no Fennick_reskin.GameManager; the orbit camera stays as set",
                                  gameObject()->name);
    const bool orbit = _camType == Fennick_reskin::CamType::Cinemacine;
    if (cineCam) cineCam->SetEnabled(orbit);
    if (cineCollider) cineCollider->SetEnabled(orbit);
}

void Cinetouch::Update() {
    if (_camType != Fennick_reskin::CamType::Cinemacine || !cineCam || !touchField) return;
    const engine::Vector2 drag = touchField->TouchDist;
    const float dt = engine::Time::deltaTime();
    // With the default sensitivity of 2 and a 0.02 s frame, a drag of 10 adds 10 * 200 * 2 * 0.02
    // = 80 here, but only 0.4 to the y axis.
    cineCam->xAxis.value += drag.x * kHorizontalScale * SenstivityX * dt;
    cineCam->yAxis.value += drag.y * SenstivityY * dt;
}

namespace Fennick_reskin {

void CameraController::Update() {
    if (!touchField) return;
    const engine::Vector2 drag = touchField->TouchDist;
    xInput += drag.x * sensivity;
    // The clamped sum is stored back, so dragging on past a limit builds up no surplus that must
    // be undone before the pitch turns back. minX must not exceed maxX.
    yInput = std::clamp(yInput + drag.y * sensivity, minX, maxX);
    if (cameraRoot) cameraRoot->transform()->SetRotation(engine::Euler(yInput, xInput, 0));
}

} // namespace Fennick_reskin
} // namespace prison
