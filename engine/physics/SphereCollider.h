#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center`; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(ColliderType::Sphere) {}

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c);
    float radius() const { return radius_; }
    void SetRadius(float r);

protected:
    LocalShape localShape() const override;

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

} // namespace engine
