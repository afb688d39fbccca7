/*
 * Describes a wheel as a sphere and reports its stored ground contact and the pose to draw it at.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/Transform.h"

namespace engine {

Collider::LocalShape WheelCollider::localShape() const {
    LocalShape s;
    s.center = center_;
    s.radius = radius_;
    return s;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    // Without contact, `hit` is left untouched.
    if (!grounded_) return false;
    hit = hit_;
    hit.collider = ground_.get();
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform* t = transform();
    const Quaternion q = t->rotation();
    const Vector3 up = q * Vec3::up;
    // The wheel hangs by the unused travel: distance 0.3 and compression 0.1 put it 0.2 below the
    // centre.
    position = t->TransformPoint(center_) - up * (suspensionDistance_ - compression_);
    // Spin applies first, so the axle turns with the steering.
    rotation = q * AngleAxis(steerAngle_, Vec3::up) * AngleAxis(spinAngle_, Vec3::right);
}

} // namespace engine
