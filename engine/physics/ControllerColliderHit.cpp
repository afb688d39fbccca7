/*
 * Answers each lookup through collider at call time, or null when it is unset.
 */
#include "engine/physics/ControllerColliderHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Unlike in Collision, a body higher up does not replace the collider's own object.
GameObject* ControllerColliderHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* ControllerColliderHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* ControllerColliderHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

} // namespace engine
