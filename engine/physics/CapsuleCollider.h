#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along local axis `direction` (0 x, 1 y, 2 z). `height` runs end to end, caps included;
// a height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(ColliderType::Capsule) {}

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    int direction() const { return direction_; }
    void SetDirection(int axis);

protected:
    LocalShape localShape() const override;

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

} // namespace engine
