/*
 * Stores a box's centre and size, drops the sign of negative sizes and reports each change through
 * ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& s) {
    size_ = glm::abs(s);
    ShapeChanged();
}

Collider::LocalShape BoxCollider::localShape() const {
    LocalShape s;
    s.center = center_;
    s.size = size_;
    return s;
}

} // namespace engine
