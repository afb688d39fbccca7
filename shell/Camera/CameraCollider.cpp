/*
 * Sets how far the camera sits behind the target. Each late update casts a ray backwards from the
 * target, turns the result into a wished distance and lets SetPosition ease towards it according
 * to the view of the linked FollowPlayer.
 */
#include "shell/Camera/CameraCollider.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

#include <cmath>

namespace shell {

void CameraCollider::Awake() {
    if (!_cam) _cam = transform();
}

void CameraCollider::LateUpdate() {
    if (!_target || !_cam || isCamCut) return;
    engine::RaycastHit hit;
    const bool blocked =
        engine::Physics::Raycast(_target->position(), -_cam->forward(), hit, kRayLength, _layerMask);
    // A wall 4 units away asks for 3.9; a free path asks for dis_max.
    SetPosition(blocked ? hit.distance - kWallGap : dis_max);
}

void CameraCollider::SetTarget(engine::Transform* target) {
    _target = target;
    if (_cam) _cam->SetLocalRotation(engine::Quat::identity);
}

void CameraCollider::SetPosition(float distance) {
    if (!_cam) return;
    const CameraType type = followPlayer ? followPlayer->CamType : CameraType::ThirdView;
    switch (type) {
    case CameraType::ThirdView: {
        // From 6 towards 3 the camera goes to 4.5, then 3.75, if the limits allow it.
        const float current = std::abs(_cam->localPosition().z);
        // Half the gap each frame; the limits hold whichever way the gap closes.
        const float next = engine::Mathf::Clamp(current + (distance - current) * 0.5f, dis_min, dis_max);
        _cam->SetLocalPosition({0, 0, -(next + offer)});
        break;
    }
    case CameraType::FirstView:
        _cam->SetLocalPosition({0, 0, 0});
        break;
    case CameraType::TopView:
        // Top view keeps the position that FollowPlayer::SetCamType gave the camera.
        break;
    }
}

// Changes both limit and layers; FollowPlayer::SetTarget puts them back for other game types.
void CameraCollider::setDisMaxBike() {
    dis_max = kBikeDisMax;
    _layerMask = BuildConstants::Layers::PlayerMask;
}

} // namespace shell
