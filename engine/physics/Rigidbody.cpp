/*
 * Gives a body one interface whether or not it is live in the simulation, which entry_ tells.
 * While live, getters read the Bullet body, and changes go to it directly or through PhysicsWorld;
 * otherwise velocities are held in fields and poses go to the transform. The Add methods turn each
 * force mode into a force, a torque or a velocity change and queue it with the world, so nothing
 * is added to a body that is not live.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_detail;

namespace {
// Only called with a live entry, so the world exists.
PhysicsWorld* WorldOf(const Rigidbody*) { return PhysicsWorld::Find(); }

// World inertia tensor (not its inverse); zero along locked or infinite axes.
btMatrix3x3 WorldInertia(const btRigidBody& b) {
    // Bullet stores the inverse diagonal, where 0 means the axis cannot turn. Such an axis stays 0
    // instead of dividing by zero, and R * diag * R^T then turns the tensor to world axes.
    const btVector3 inv = b.getInvInertiaDiagLocal();
    const btVector3 diag(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0, inv.z() > 0 ? 1 / inv.z() : 0);
    const btMatrix3x3& r = b.getWorldTransform().getBasis();
    return r.scaled(diag) * r.transpose();
}
} // namespace

Rigidbody::~Rigidbody() = default;

void Rigidbody::InternalEnable() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody::InternalDisable() {
    // Does nothing when the body is not live, so InternalDestroy can call it again. The null test
    // covers a body that outlives the world.
    if (entry_)
        if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveBody(this);
}

void Rigidbody::InternalDestroy() { InternalDisable(); }

void Rigidbody::SetMass(float kg) {
    // The lower bound keeps the division by mass_ in AddForce finite.
    mass_ = std::max(1e-7f, kg);
    if (entry_) WorldOf(this)->BodyPropertiesChanged(this);
}

void Rigidbody::SetDrag(float d) { drag_ = std::max(0.f, d); }
void Rigidbody::SetAngularDrag(float d) { angularDrag_ = std::max(0.f, d); }

void Rigidbody::SetUseGravity(bool on) {
    // Setting the same value returns early, so the world is not told of a change that did not
    // happen.
    if (useGravity_ == on) return;
    useGravity_ = on;
    if (entry_) WorldOf(this)->BodyPropertiesChanged(this);
}

void Rigidbody::SetIsKinematic(bool on) {
    // Setting the current value again must not reach the line that clears the held velocities.
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    velocity_ = angularVelocity_ = Vector3(0);
    if (entry_) WorldOf(this)->BodyPropertiesChanged(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    if (entry_) WorldOf(this)->BodyPropertiesChanged(this);
}

void Rigidbody::SetMaxAngularVelocity(float w) { maxAngularVelocity_ = std::max(0.f, w); }

Vector3 Rigidbody::velocity() const {
    if (entry_) return ToGlm(entry_->body->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (isKinematic_) return;
    if (!entry_) {
        velocity_ = v;
        return;
    }
    btRigidBody& b = *entry_->body;
    // The linear factor removes motion along locked axes: a factor of (1, 0, 1) turns (2, 3, 4)
    // into (2, 0, 4).
    b.setLinearVelocity(ToBt(v) * b.getLinearFactor());
    // Setting a velocity does not wake a Bullet body, and a sleeping one would not move.
    b.activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    if (entry_) return ToGlm(entry_->body->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (isKinematic_) return;
    if (!entry_) {
        angularVelocity_ = w;
        return;
    }
    btRigidBody& b = *entry_->body;
    // Masks the locked rotation axes, as SetVelocity does for the linear ones.
    b.setAngularVelocity(ToBt(w) * b.getAngularFactor());
    b.activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!entry_) return velocity_;
    const btRigidBody& b = *entry_->body;
    // Bullet expects the point as an offset from the centre of mass, in world axes, and returns v
    // + w x offset.
    return ToGlm(b.getVelocityInLocalPoint(ToBt(worldPoint) - b.getCenterOfMassPosition()));
}

Vector3 Rigidbody::centerOfMass() const { return entry_ ? entry_->com : centerOfMass_; }

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    customCenterOfMass_ = true;
    centerOfMass_ = local;
    // Compared with the centre in use, not the previously set one, so choosing the value already
    // computed from the colliders costs no update.
    if (entry_ && entry_->com != local) WorldOf(this)->BodyCenterOfMassChanged(this);
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    if (entry_) WorldOf(this)->BodyCenterOfMassChanged(this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (entry_) return ToGlm(entry_->body->getCenterOfMassPosition());
    return transform()->position() + transform()->rotation() * centerOfMass_;
}

Vector3 Rigidbody::position() const {
    if (!entry_) return transform()->position();
    const btTransform& w = entry_->body->getWorldTransform();
    // Bullet puts a body's origin at its centre of mass, so the rotated offset is taken off to get
    // the transform's origin. With com (0, 1, 0), a quarter turn about z and a Bullet origin of
    // (5, 0, 0), the offset is (-1, 0, 0) and the result (6, 0, 0).
    return ToGlm(w.getOrigin() - w.getBasis() * ToBt(entry_->com));
}

void Rigidbody::SetPosition(const Vector3& p) {
    if (entry_) WorldOf(this)->TeleportBody(this, &p, nullptr);
    else transform()->SetPosition(p);
}

Quaternion Rigidbody::rotation() const {
    if (!entry_) return transform()->rotation();
    return ToGlm(entry_->body->getWorldTransform().getRotation());
}

void Rigidbody::SetRotation(const Quaternion& q) {
    if (entry_) WorldOf(this)->TeleportBody(this, nullptr, &q);
    else transform()->SetRotation(q);
}

void Rigidbody::MovePosition(const Vector3& p) {
    if (entry_) WorldOf(this)->MoveBody(this, &p, nullptr);
    else transform()->SetPosition(p);
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    if (entry_) WorldOf(this)->MoveBody(this, nullptr, &q);
    else transform()->SetRotation(q);
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
    // A push on a body that is not live or is kinematic is dropped, not kept for later.
    if (!entry_ || isKinematic_) return;
    const Vector3 zero(0);
    // AddPending takes force, torque, velocity change and angular velocity change, in that order.
    // For mass 2 and f = 10 along an axis, Force queues a force of 10, Acceleration a force of 20,
    // Impulse a velocity change of 5 and VelocityChange one of 10.
    switch (mode) {
    case ForceMode::Force: WorldOf(this)->AddPending(this, f, zero, zero, zero); break;
    case ForceMode::Acceleration: WorldOf(this)->AddPending(this, f * mass_, zero, zero, zero); break;
    case ForceMode::Impulse: WorldOf(this)->AddPending(this, zero, zero, f / mass_, zero); break;
    case ForceMode::VelocityChange: WorldOf(this)->AddPending(this, zero, zero, f, zero); break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& f, ForceMode mode) { AddForce(rotation() * f, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& f, const Vector3& worldPoint, ForceMode mode) {
    if (!entry_ || isKinematic_) return;
    AddForce(f, mode);
    // The lever arm starts at the centre of mass: (0, 0, 10) applied at an offset of (1, 0, 0)
    // gives a torque of (0, -10, 0). A push through the centre adds no turn.
    AddTorque(glm::cross(worldPoint - worldCenterOfMass(), f), mode);
}

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
    if (!entry_ || isKinematic_) return;
    const btRigidBody& b = *entry_->body;
    const Vector3 zero(0);
    PhysicsWorld* w = WorldOf(this);
    switch (mode) {
    case ForceMode::Force: w->AddPending(this, zero, t, zero, zero); break;
    // The inertia tensor stands in for mass here: it turns an angular acceleration into a torque,
    // and its inverse below turns an angular impulse into a change of angular velocity.
    case ForceMode::Acceleration: w->AddPending(this, zero, ToGlm(WorldInertia(b) * ToBt(t)), zero, zero); break;
    case ForceMode::Impulse: w->AddPending(this, zero, zero, zero, ToGlm(b.getInvInertiaTensorWorld() * ToBt(t))); break;
    case ForceMode::VelocityChange: w->AddPending(this, zero, zero, zero, t); break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& t, ForceMode mode) { AddTorque(rotation() * t, mode); }

// False for kinematic bodies and for those not live, even though neither is being simulated
// freely.
bool Rigidbody::IsSleeping() const { return entry_ && !isKinematic_ && !entry_->body->isActive(); }

void Rigidbody::Sleep() {
    if (!entry_ || isKinematic_) return;
    btRigidBody& b = *entry_->body;
    // Velocities are cleared first, so the body does not resume its old motion when it is woken.
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // Passing true forces the activation, which Bullet otherwise skips for static and kinematic
    // objects.
    if (entry_) entry_->body->activate(true);
}

} // namespace engine
