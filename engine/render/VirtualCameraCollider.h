#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Keeps a virtual camera out of walls: pulls it in along the line from its target to where it wants to be,
// stopping `radius` short of the first collider on `collideAgainst`.
class VirtualCameraCollider : public SwitchableComponent {
public:
    int collideAgainst = 1; // layer mask: Default
    float radius = 0.2f;
    float minimumDistanceFromTarget = 0.1f;

    // Where the camera may stand on the way from `target` to `wanted`.
    Vector3 Pull(const Vector3& target, const Vector3& wanted) const;
};

} // namespace engine
