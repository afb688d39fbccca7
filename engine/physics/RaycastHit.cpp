/*
 * Looks up a hit's body and transform through its collider at each call, giving null without one.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const {
    if (!collider) return nullptr;
    Rigidbody* rb = collider->attachedRigidbody();
    // For a collider on a child object, this is the body's transform, not the child's.
    return rb ? rb->transform() : collider->transform();
}

} // namespace engine
