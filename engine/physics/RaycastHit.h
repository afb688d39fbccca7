#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray or shape cast. Valid for the frame it was made in; keep a Ref to the collider if longer.
struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0}; // surface normal at the hit, facing the caster
    float distance = 0.f;    // along the cast from its origin (0 for a shape cast that starts overlapping)
    Collider* collider = nullptr;
    int triangleIndex = -1;  // mesh colliders only

    Rigidbody* rigidbody() const;
    Transform* transform() const; // the body's transform when there is one, else the collider's
};

} // namespace engine
