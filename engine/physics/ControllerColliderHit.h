#pragma once
#include "engine/core/Math.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a CharacterController touched during Move; handed to OnControllerColliderHit during that Move.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    Vector3 moveDirection{0, 0, 0}; // direction of the Move call (unit length)
    float moveLength = 0.f;         // distance left to travel when the hit happened

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

} // namespace engine
