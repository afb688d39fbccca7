// Wheels of a vehicle body: a suspension ray per wheel, a spring and damper, and tyre forces from the
// friction curves, applied to the body before each step.
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <cmath>

namespace engine {

using namespace physics_detail;

namespace {
// Below this forward speed the slip angle is measured against it, so a car at rest does not jitter.
constexpr float kMinSlipSpeed = 1.f;
constexpr float kRadPerSecToRpm = 60.f / (2.f * Mathf::PI);
} // namespace

void PhysicsWorld::StepWheels(BodyEntry* b, float dt) {
    if (b->kinematic) return;
    btRigidBody& body = *b->body;
    const Rigidbody* rb = b->rb;
    const float g = Magnitude(gravity_);
    const float sprung = rb->mass_ / static_cast<float>(b->wheels.size());
    bool anyForce = false;

    for (WheelCollider* w : b->wheels) {
        if (!w->entry_) continue;
        const Transform* t = w->transform();
        const Quaternion q = t->rotation();
        const Vector3 up = q * Vec3::up;
        const Vector3 top = t->TransformPoint(w->center_);
        const float r = w->radius_;
        const float travel = w->suspensionDistance_;
        w->sprungMass_ = sprung;

        QueryFilter f;
        f.layerMask = LayerCollisionMask(w->gameObject()->layer);
        f.solidOnly = true;
        f.excludeBody = rb;
        RaycastHit hit;
        const float inertia = 0.5f * w->mass_ * r * r;
        if (!RaycastClosest(top, -up, travel + r, f, hit)) {
            // In the air: the wheel spins up under the motor and down under the brake and damping.
            w->grounded_ = false;
            w->compression_ = 0.f;
            w->ground_.reset();
            float omega = w->angularVelocity_ + w->motorTorque_ / inertia * dt;
            const float slow = (w->brakeTorque_ + w->dampingRate_ * std::abs(omega)) / inertia * dt;
            omega = std::abs(omega) <= slow ? 0.f : omega - std::copysign(slow, omega);
            w->angularVelocity_ = omega;
        } else {
            w->grounded_ = true;
            const float compression = Mathf::Clamp(travel + r - hit.distance, 0.f, travel);
            const float compressionSpeed = (compression - w->compression_) / dt;
            w->compression_ = compression;
            const JointSpring& s = w->spring_;
            // At the target position the spring carries this wheel's share of the weight.
            float load = sprung * g + s.spring * (compression - travel * s.targetPosition) + s.damper * compressionSpeed;
            // Bottomed out: the tyre itself pushes back hard.
            if (hit.distance < r) load += s.spring * 4.f * (r - hit.distance);
            load = std::max(0.f, load);

            const Vector3 n = hit.normal;
            Vector3 fwd = AngleAxis(w->steerAngle_, up) * (q * Vec3::forward);
            fwd = Normalized(fwd - n * glm::dot(fwd, n));
            const Vector3 side = Normalized(glm::cross(n, fwd));
            const Vector3 at = hit.point + up * w->forceAppPointDistance_;
            const Vector3 v = ToGlm(body.getVelocityInLocalPoint(ToBt(at) - body.getCenterOfMassPosition()));
            const float vLong = glm::dot(v, fwd);
            const float vLat = glm::dot(v, side);

            // Along the wheel: motor drive, brake up to a stop, both within the tyre's grip.
            float fx = w->motorTorque_ / r;
            const float brake = std::min(w->brakeTorque_ / r, sprung * std::abs(vLong) / dt);
            fx -= std::copysign(brake, vLong);
            const WheelFrictionCurve& fc = w->forward_;
            const float grip = fc.extremumValue * fc.stiffness * load;
            bool spinning = false;
            if (std::abs(fx) > grip) {
                fx = std::copysign(fc.asymptoteValue * fc.stiffness * load, fx);
                spinning = true;
            }
            const float rolling = vLong / r;
            if (w->brakeTorque_ / r > grip && w->brakeTorque_ > std::abs(w->motorTorque_)) {
                w->angularVelocity_ = 0.f; // locked
            } else if (spinning) {
                w->angularVelocity_ = std::max(std::abs(rolling), std::abs(w->angularVelocity_) +
                                                                     (std::abs(w->motorTorque_) - std::abs(fx) * r) / inertia * dt) *
                                      Mathf::Sign(fx);
            } else {
                w->angularVelocity_ = rolling;
            }

            // Across the wheel: the slip angle on the sideways curve, never more than stops the slide.
            const float slipAngle = std::atan2(vLat, std::max(std::abs(vLong), kMinSlipSpeed));
            float fy = -Mathf::Sign(vLat) * w->sideways_.Evaluate(slipAngle) * load;
            const float stop = sprung * std::abs(vLat) / dt;
            if (std::abs(fy) > stop) fy = std::copysign(stop, fy);
            if (vLat == 0.f) fy = 0.f;

            // One grip budget for both directions.
            const float budget = std::max(fc.extremumValue * fc.stiffness, w->sideways_.extremumValue * w->sideways_.stiffness) * load;
            const float total = std::sqrt(fx * fx + fy * fy);
            if (total > budget && total > 0.f) {
                fx *= budget / total;
                fy *= budget / total;
            }

            const Vector3 force = up * load + fwd * fx + side * fy;
            body.applyForce(ToBt(force), ToBt(at) - body.getCenterOfMassPosition());
            anyForce = true;

            w->hit_.point = hit.point;
            w->hit_.normal = n;
            w->hit_.forwardDir = fwd;
            w->hit_.sidewaysDir = side;
            w->hit_.force = load;
            w->hit_.forwardSlip = (w->angularVelocity_ * r - vLong) / std::max(std::abs(vLong), kMinSlipSpeed);
            w->hit_.sidewaysSlip = slipAngle;
            w->ground_ = hit.collider;
        }
        w->rpm_ = w->angularVelocity_ * kRadPerSecToRpm;
        w->spinAngle_ = std::fmod(w->spinAngle_ + w->angularVelocity_ * Mathf::Rad2Deg * dt, 360.f);
    }
    if (anyForce) body.activate(true);
}

} // namespace engine
