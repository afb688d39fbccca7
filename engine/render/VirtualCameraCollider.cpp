/*
 * Shortens the line from target to camera when a sphere cast along it hits something.
 */
#include "engine/render/VirtualCameraCollider.h"

#include "engine/physics/Physics.h"

namespace engine {

Vector3 VirtualCameraCollider::Pull(const Vector3& target, const Vector3& wanted) const {
    const Vector3 d = wanted - target;
    const float len = glm::length(d);
    // Also keeps a zero length out of the division below.
    if (len <= minimumDistanceFromTarget) return wanted;
    RaycastHit hit;
    if (!Physics::SphereCast(target, radius, d / len, hit, len, collideAgainst, QueryTriggerInteraction::Ignore))
        return wanted;
    // Wanting 3 with a hit at 1.2 keeps 1.2.
    const float keep = std::max(minimumDistanceFromTarget, hit.distance);
    return target + d / len * keep;
}

} // namespace engine
