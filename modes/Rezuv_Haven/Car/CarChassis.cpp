/*
 * Carries the car controller's commands to the engine's wheel colliders and rigid body, and reads
 * their state back. Wheel access goes through one lookup, and each call checks its part first, so
 * a car with a missing wheel or body still runs.
 */
#include "modes/Rezuv_Haven/Car/CarChassis.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace Rezuv_Haven {

// The array must follow the order of Wheel, as the enum value is used as the index.
WheelChassis::WheelChassis(engine::Rigidbody* body, const std::array<engine::WheelCollider*, 4>& wheels)
    : body_(body) {
    for (std::size_t i = 0; i < wheels.size(); ++i)
        wheels_[i] = wheels[i];
}

engine::WheelCollider* WheelChassis::At(Wheel w) const {
    return wheels_[static_cast<std::size_t>(w)].get();
}

void WheelChassis::SetMotorTorque(Wheel w, float newtonMetres) {
    if (engine::WheelCollider* c = At(w)) c->SetMotorTorque(newtonMetres);
}
float WheelChassis::MotorTorque(Wheel w) const {
    const engine::WheelCollider* c = At(w);
    return c ? c->motorTorque() : 0.f;
}
void WheelChassis::SetBrakeTorque(Wheel w, float newtonMetres) {
    if (engine::WheelCollider* c = At(w)) c->SetBrakeTorque(newtonMetres);
}
float WheelChassis::BrakeTorque(Wheel w) const {
    const engine::WheelCollider* c = At(w);
    return c ? c->brakeTorque() : 0.f;
}
float WheelChassis::SteerAngle(Wheel w) const {
    const engine::WheelCollider* c = At(w);
    return c ? c->steerAngle() : 0.f;
}
void WheelChassis::SetSteerAngle(Wheel w, float degrees) {
    if (engine::WheelCollider* c = At(w)) c->SetSteerAngle(degrees);
}
float WheelChassis::Radius(Wheel w) const {
    const engine::WheelCollider* c = At(w);
    return c ? c->radius() : 0.f;
}
float WheelChassis::Rpm(Wheel w) const {
    const engine::WheelCollider* c = At(w);
    return c ? c->rpm() : 0.f;
}
engine::WheelFrictionCurve WheelChassis::SidewaysFriction(Wheel w) const {
    const engine::WheelCollider* c = At(w);
    // A missing wheel gives the default sideways curve, not zeros, so the controller still has a
    // curve to work with.
    return c ? c->sidewaysFriction() : engine::WheelFrictionCurve::Sideways();
}
void WheelChassis::SetSidewaysFriction(Wheel w, const engine::WheelFrictionCurve& curve) {
    if (engine::WheelCollider* c = At(w)) c->SetSidewaysFriction(curve);
}
void WheelChassis::WorldPose(Wheel w, engine::Vector3& position, engine::Quaternion& rotation) const {
    // With no wheel both outputs keep what the caller put in them, so they must be filled
    // beforehand.
    if (const engine::WheelCollider* c = At(w)) c->GetWorldPose(position, rotation);
}

engine::Vector3 WheelChassis::Velocity() const {
    return body_ ? body_->velocity() : engine::Vector3(0, 0, 0);
}
void WheelChassis::SetVelocity(const engine::Vector3& v) {
    if (body_) body_->SetVelocity(v);
}
engine::Vector3 WheelChassis::LocalVelocity() const {
    if (!body_) return {0, 0, 0};
    // Turns the world velocity into the car's axes: a car facing along world x and moving at 10
    // m/s that way gives z 10 and x 0.
    return body_->transform()->InverseTransformDirection(body_->velocity());
}
void WheelChassis::SetCenterOfMass(const engine::Vector3& local) {
    if (body_) body_->SetCenterOfMass(local);
}

} // namespace Rezuv_Haven
