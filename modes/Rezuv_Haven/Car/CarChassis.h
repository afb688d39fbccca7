#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/WheelFrictionCurve.h"

#include <array>

namespace engine {
class Rigidbody;
class Transform;
class WheelCollider;
} // namespace engine

namespace Rezuv_Haven {

// The four wheels in the order the car controller keeps them.
enum class Wheel { FrontLeft = 0, FrontRight = 1, RearLeft = 2, RearRight = 3 };
inline constexpr std::array<Wheel, 4> kWheels{Wheel::FrontLeft, Wheel::FrontRight, Wheel::RearLeft,
                                              Wheel::RearRight};

// What the car controller drives: a body and its four wheels. The game drives wheel colliders on a rigid
// body; tests drive a scripted stand-in.
class CarChassis {
public:
    virtual ~CarChassis() = default;

    virtual void SetMotorTorque(Wheel w, float newtonMetres) = 0;
    virtual float MotorTorque(Wheel w) const = 0;
    virtual void SetBrakeTorque(Wheel w, float newtonMetres) = 0;
    virtual float BrakeTorque(Wheel w) const = 0;
    virtual float SteerAngle(Wheel w) const = 0; // degrees
    virtual void SetSteerAngle(Wheel w, float degrees) = 0;
    virtual float Radius(Wheel w) const = 0;
    virtual float Rpm(Wheel w) const = 0;
    virtual engine::WheelFrictionCurve SidewaysFriction(Wheel w) const = 0;
    virtual void SetSidewaysFriction(Wheel w, const engine::WheelFrictionCurve& curve) = 0;
    virtual void WorldPose(Wheel w, engine::Vector3& position, engine::Quaternion& rotation) const = 0;

    virtual engine::Vector3 Velocity() const = 0; // world, m/s
    virtual void SetVelocity(const engine::Vector3& v) = 0;
    virtual engine::Vector3 LocalVelocity() const = 0; // in the car's frame: x sideways, z forward
    virtual void SetCenterOfMass(const engine::Vector3& local) = 0;
};

// The engine's wheel colliders and rigid body as the chassis. A missing part reads as zero and takes no
// command.
class WheelChassis final : public CarChassis {
public:
    WheelChassis(engine::Rigidbody* body, const std::array<engine::WheelCollider*, 4>& wheels);

    void SetMotorTorque(Wheel w, float newtonMetres) override;
    float MotorTorque(Wheel w) const override;
    void SetBrakeTorque(Wheel w, float newtonMetres) override;
    float BrakeTorque(Wheel w) const override;
    float SteerAngle(Wheel w) const override;
    void SetSteerAngle(Wheel w, float degrees) override;
    float Radius(Wheel w) const override;
    float Rpm(Wheel w) const override;
    engine::WheelFrictionCurve SidewaysFriction(Wheel w) const override;
    void SetSidewaysFriction(Wheel w, const engine::WheelFrictionCurve& curve) override;
    void WorldPose(Wheel w, engine::Vector3& position, engine::Quaternion& rotation) const override;

    engine::Vector3 Velocity() const override;
    void SetVelocity(const engine::Vector3& v) override;
    engine::Vector3 LocalVelocity() const override;
    void SetCenterOfMass(const engine::Vector3& local) override;

private:
    engine::WheelCollider* At(Wheel w) const;
    engine::Ref<engine::Rigidbody> body_;
    std::array<engine::Ref<engine::WheelCollider>, 4> wheels_;
};

} // namespace Rezuv_Haven
