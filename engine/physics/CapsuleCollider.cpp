/*
 * Stores a capsule's measures and hands them out as a local shape; each accepted change is
 * reported through ShapeChanged, and negative lengths lose their sign.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
    radius_ = std::abs(r);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = std::abs(h);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // A bad axis leaves the shape untouched, so direction_ stays within 0 to 2 here.
    if (axis < 0 || axis > 2) {
        Debug::LogError("Capsule direction {0} is not an axis (0 x, 1 y, 2 z); kept {1}", axis, direction_);
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

Collider::LocalShape CapsuleCollider::localShape() const {
    LocalShape s;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

} // namespace engine
