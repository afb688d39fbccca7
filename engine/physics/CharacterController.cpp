/*
 * Fronts a capsule controller whose collision work is done by PhysicsWorld: Move forwards the
 * motion there, and SimpleMove builds that motion from a horizontal speed plus its own fall
 * velocity.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace engine {

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!registered()) {
        Debug::LogError("CharacterController.Move called on inactive controller '{0}'", gameObject()->name);
        return CollisionFlags::None;
    }
    return PhysicsWorld::Get().MoveController(this, motion);
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::deltaTime();
    // This still reads the previous Move's flags. Gravity is added after the reset, so a grounded
    // frame also moves down slightly: at -9.81 and dt 0.02, fall is -0.1962 and the step about
    // -0.0039.
    if (isGrounded()) simpleMoveFall_ = 0.f;
    simpleMoveFall_ += Physics::gravity().y * dt;
    Move(Vector3(speed.x, 0.f, speed.z) * dt + Vector3(0.f, simpleMoveFall_ * dt, 0.f));
    return isGrounded();
}

void CharacterController::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void CharacterController::SetRadius(float r) {
    radius_ = std::abs(r);
    ShapeChanged();
}

void CharacterController::SetHeight(float h) {
    height_ = std::abs(h);
    ShapeChanged();
}

Collider::LocalShape CharacterController::localShape() const {
    LocalShape s;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    // Fixed to Y, to match ScaledShape, which ignores rotation for controllers.
    s.direction = 1;
    return s;
}

} // namespace engine
