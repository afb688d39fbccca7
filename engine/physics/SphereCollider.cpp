/*
 * Holds a sphere's local centre and radius, calling ShapeChanged after each new value is stored.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

void SphereCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    // A negative radius loses its sign: -2 becomes 2.
    radius_ = std::abs(r);
    ShapeChanged();
}

Collider::LocalShape SphereCollider::localShape() const {
    LocalShape s;
    s.center = center_;
    s.radius = radius_;
    return s;
}

} // namespace engine
