#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace shell {

class FollowPlayer;

// Keeps the rig's camera out of walls: after every update of the frame it casts from the target back
// along the camera's view and closes half the gap to the first obstruction each frame. Sits on the
// camera object of the rig.
class CameraCollider : public engine::Behaviour {
public:
    engine::Ref<FollowPlayer> followPlayer;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _cam; // the camera's transform; this object's when unset
    int _layerMask = 1;                  // obstruction layers
    float dis_min = 1.5f, dis_max = 6.f; // world units behind the target
    float offer = 0;                     // extra distance past the limit
    bool isCamCut = false;               // while set the distance is kept

    static constexpr float kRayLength = 100.f;
    static constexpr float kWallGap = 0.1f; // kept between the camera and an obstruction
    static constexpr float kBikeDisMax = 3.27f;

    void Awake() override;
    void LateUpdate() override;

    // Also zeroes the camera's local rotation.
    void SetTarget(engine::Transform* target);
    void SetPosition(float distance);
    void setDisMaxBike();
};

} // namespace shell
