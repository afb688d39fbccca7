#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule moved only by Move: it collides with and slides along solid colliders, climbs steps up to
// `stepOffset`, does not climb slopes steeper than `slopeLimit` and keeps `skinWidth` off surfaces.
// It is not pushed by bodies and does not push them. Move starts from the transform's current position,
// so a transform write teleports it. It reports triggers (as a body would) and OnControllerColliderHit.
class CharacterController : public Collider {
public:
    CharacterController() : Collider(ColliderType::CharacterController) {}

    // Moves by `motion` (world units, not scaled by time); returns where it touched.
    CollisionFlags Move(const Vector3& motion);
    // Moves by speed * deltaTime plus gravity accumulated while airborne; true when grounded after.
    bool SimpleMove(const Vector3& speed);

    bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // Displacement of the last Move divided by the frame time it ran in.
    Vector3 velocity() const { return velocity_; }

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    float slopeLimit() const { return slopeLimit_; } // degrees
    void SetSlopeLimit(float degrees) { slopeLimit_ = Mathf::Clamp(degrees, 0.f, 180.f); }
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float h) { stepOffset_ = std::max(0.f, h); }
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float w) { skinWidth_ = std::max(0.0001f, w); }
    float minMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float d) { minMoveDistance_ = std::max(0.f, d); }

protected:
    LocalShape localShape() const override;

private:
    friend class PhysicsWorld;
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float height_ = 2.f;
    float slopeLimit_ = 45.f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_{0, 0, 0};
    float simpleMoveFall_ = 0.f;
};

} // namespace engine
