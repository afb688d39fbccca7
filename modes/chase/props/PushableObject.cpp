/*
 * Slides a block in fixed steps: Push starts the slide and flips its direction, FixedUpdate moves
 * it, and a ray ahead or a collision with the obstacle mask stops it.
 */
#include "modes/chase/props/PushableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

namespace chase {

void PushableObject::Awake() {
    if (_rigidbody) _rigidbody->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // The first Push flips this to true, so the first slide heads for noseMarker and the second
    // for tailMarker.
    _isMovingForward = false;
}

// No cooldown: every push flips the direction, also mid-slide.
void PushableObject::Push() {
    if (!noseMarker || !tailMarker) return;
    _isPushing = true;
    _isMovingForward = !_isMovingForward;
}

void PushableObject::StopPushing() {
    _isPushing = false;
    if (_rigidbody) _rigidbody->SetVelocity({0, 0, 0});
}

// Only an obstacle ends a slide; the markers give the direction, not the end.
void PushableObject::FixedUpdate() {
    if (!_isPushing || !noseMarker || !tailMarker) return;
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 to = _isMovingForward ? noseMarker->position() : tailMarker->position();
    const engine::Vector3 direction = engine::Normalized(to - from);
    // Probed before the move, so no step is taken once an obstacle lies within raycastDistance.
    if (engine::Physics::Raycast(from + engine::Vector3(0, 0.5f, 0), direction, raycastDistance,
                                 obstacleLayer)) {
        StopPushing();
        return;
    }
    // With pushSpeed 5 and a fixed step of 0.02 s the block advances 0.1 units.
    const engine::Vector3 next = from + direction * pushSpeed * engine::Time::fixedDeltaTime();
    if (_rigidbody)
        _rigidbody->MovePosition(next);
    else
        transform()->SetPosition(next);
}

void PushableObject::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    // The layer is a bit index into the mask: layer 3 tests 1 << 3 = 8.
    if (other && (obstacleLayer & (1 << other->layer))) StopPushing();
}

} // namespace chase
