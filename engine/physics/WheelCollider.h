#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace engine {

struct JointSpring {
    float spring = 35000.f;      // N per metre of compression from the target
    float damper = 4500.f;       // N per metre per second
    float targetPosition = 0.5f; // rest point along the travel: 0 fully extended, 1 fully compressed
};

struct WheelHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    Vector3 forwardDir{0, 0, 0};
    Vector3 sidewaysDir{0, 0, 0};
    float force = 0.f;        // suspension load, N
    float forwardSlip = 0.f;  // (wheel surface speed - ground speed) / ground speed
    float sidewaysSlip = 0.f; // slip angle, radians (signed)
    Collider* collider = nullptr;
};

// One wheel of a vehicle body (a Rigidbody on this object or above it). Each step the wheel casts its
// suspension ray down the body's up axis, pushes the body up with a spring and damper and applies tyre
// forces from the friction curves at the contact. The wheel's transform is the top of the suspension.
class WheelCollider : public Collider {
public:
    WheelCollider() : Collider(ColliderType::Wheel) {}

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = std::max(0.01f, r); }
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float d) { suspensionDistance_ = std::max(0.f, d); }
    const JointSpring& suspensionSpring() const { return spring_; }
    void SetSuspensionSpring(const JointSpring& s) { spring_ = s; }
    float forceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float d) { forceAppPointDistance_ = d; }
    float mass() const { return mass_; }
    void SetMass(float kg) { mass_ = std::max(0.01f, kg); }
    float wheelDampingRate() const { return dampingRate_; }
    void SetWheelDampingRate(float r) { dampingRate_ = std::max(0.f, r); }

    const WheelFrictionCurve& forwardFriction() const { return forward_; }
    void SetForwardFriction(const WheelFrictionCurve& c) { forward_ = c; }
    const WheelFrictionCurve& sidewaysFriction() const { return sideways_; }
    void SetSidewaysFriction(const WheelFrictionCurve& c) { sideways_ = c; }

    float motorTorque() const { return motorTorque_; } // N m, positive drives forward
    void SetMotorTorque(float t) { motorTorque_ = t; }
    float brakeTorque() const { return brakeTorque_; } // N m, at least 0
    void SetBrakeTorque(float t) { brakeTorque_ = std::max(0.f, t); }
    float steerAngle() const { return steerAngle_; } // degrees about the body's up axis
    void SetSteerAngle(float degrees) { steerAngle_ = degrees; }

    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    float sprungMass() const { return sprungMass_; }
    bool GetGroundHit(WheelHit& hit) const;
    // Wheel centre and rotation (steer and spin included) for the wheel's mesh.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

protected:
    LocalShape localShape() const override;

private:
    friend class PhysicsWorld;
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    JointSpring spring_{};
    float forceAppPointDistance_ = 0.f;
    float mass_ = 20.f;
    float dampingRate_ = 0.25f;
    WheelFrictionCurve forward_ = WheelFrictionCurve::Forward();
    WheelFrictionCurve sideways_ = WheelFrictionCurve::Sideways();
    float motorTorque_ = 0.f;
    float brakeTorque_ = 0.f;
    float steerAngle_ = 0.f;

    // Simulation state, written each step.
    float rpm_ = 0.f;
    float angularVelocity_ = 0.f; // rad/s about the axle
    float spinAngle_ = 0.f;       // degrees, for the pose
    float compression_ = 0.f;     // metres from fully extended
    float sprungMass_ = 0.f;
    bool grounded_ = false;
    WheelHit hit_{}; // collider left null: the ground collider is held as a Ref
    Ref<Collider> ground_;
};

} // namespace engine
