#pragma once
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};   // points from the other collider towards this one
    float separation = 0.f;     // negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A contact as one side sees it, handed to OnCollisionEnter/Stay/Exit. Only valid during the call.
struct Collision {
    Collider* collider = nullptr;   // the other collider
    Rigidbody* rigidbody = nullptr; // the other collider's body, or null
    Vector3 relativeVelocity{0, 0, 0}; // the other side's velocity minus this side's, at the step
    Vector3 impulse{0, 0, 0};       // total impulse of the step's contacts, on this side
    std::vector<ContactPoint> contacts; // empty on exit

    // The other side's body object when it has a body, else its collider's object.
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<std::size_t>(i)); }
};

} // namespace engine
