#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An oriented box: `size` is the full edge length on each local axis, around `center`.
class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(ColliderType::Box) {}

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& s);

protected:
    LocalShape localShape() const override;

private:
    Vector3 center_{0, 0, 0};
    Vector3 size_{1, 1, 1};
};

} // namespace engine
