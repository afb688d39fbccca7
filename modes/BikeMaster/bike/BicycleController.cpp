/*
 * Drives the bike's rigid body from the on-screen stick and runs the umbrella glide on top of
 * that. Update samples the stick and holds a jump press; FixedUpdate turns the body towards a
 * camera-relative heading, pushes or slows it, probes for ground and then takes the held jump. A
 * glide is two coroutines in sequence, UmbrellaFlight and then Descent, with isUmbrellaFlying and
 * isDescending telling the other methods which phase is on. Both phases write the world's gravity,
 * so any path that cuts a glide short has to restore it.
 */
#include "modes/BikeMaster/bike/BicycleController.h"

#include "modes/BikeMaster/bike/BikeAnimator.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/FloatingJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace TrundleScripts {
namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

float Clamp01(float x) {
    return Mathf::Clamp01(x);
}

Vector3 Horizontal(const Vector3& v) {
    return {v.x, 0, v.z};
}

// Keeps the heading and drops pitch and roll: Euler angles (20, 90, 5) become (0, 90, 0).
Quaternion YawOnly(const Quaternion& q) {
    return engine::Euler(0, engine::EulerAngles(q).y, 0);
}

// The bike's rigid body.
class RigidbodyBody : public BikeBody {
public:
    // Each call tests rb_ first: with no rigid body, reads give zero or identity and writes do
    // nothing, so callers need no check.
    explicit RigidbodyBody(engine::Ref<engine::Rigidbody>& rb) : rb_(rb) {}
    Vector3 velocity() const override { return rb_ ? rb_->velocity() : Vector3{0, 0, 0}; }
    void SetVelocity(const Vector3& v) override {
        if (rb_) rb_->SetVelocity(v);
    }
    Vector3 angularVelocity() const override { return rb_ ? rb_->angularVelocity() : Vector3{0, 0, 0}; }
    void SetAngularVelocity(const Vector3& w) override {
        if (rb_) rb_->SetAngularVelocity(w);
    }
    Vector3 position() const override { return rb_ ? rb_->position() : Vector3{0, 0, 0}; }
    void MovePosition(const Vector3& p) override {
        if (rb_) rb_->MovePosition(p);
    }
    Quaternion rotation() const override { return rb_ ? rb_->rotation() : engine::Quat::identity; }
    void SetRotation(const Quaternion& q) override {
        if (rb_) rb_->SetRotation(q);
    }
    void AddForce(const Vector3& f, engine::ForceMode mode) override {
        if (rb_) rb_->AddForce(f, mode);
    }
    void SetCenterOfMass(const Vector3& local) override {
        if (rb_) rb_->SetCenterOfMass(local);
    }
    float drag() const override { return rb_ ? rb_->drag() : 0; }
    void SetDrag(float d) override {
        if (rb_) rb_->SetDrag(d);
    }
    float angularDrag() const override { return rb_ ? rb_->angularDrag() : 0; }
    void SetAngularDrag(float d) override {
        if (rb_) rb_->SetAngularDrag(d);
    }
    void SetUseGravity(bool on) override {
        if (rb_) rb_->SetUseGravity(on);
    }

private:
    engine::Ref<engine::Rigidbody>& rb_; // the bicycle's own field: follows it when the template sets it
};

} // namespace

BicycleController::BicycleController() : body_(std::make_unique<RigidbodyBody>(rb)) {}

BicycleController::~BicycleController() = default;

void BicycleController::Awake() {
    transform()->SetRotation(YawOnly(transform()->rotation()));
}

void BicycleController::Start() {
    if (joystick) joystick->onJoystickReleased.AddListener(this, [this] { StopBicycle(); });
    // The drive limit and the glide's cap read this working copy, so it can change without losing
    // topSpeed.
    currentTopSpeed = topSpeed;
    if (const auto ui = shell::UIManager::Instance()) joystick = ui->floatingJoystick.get();
}

void BicycleController::OnDestroy() {
    // The glide changes the whole world's gravity: a bike that goes mid-glide must not leave it behind.
    if (isUmbrellaFlying || isDescending) engine::Physics::SetGravity(kGravity);
}

engine::Vector2 BicycleController::Stick() const {
    // A missing stick reads as centred, which sends FixedUpdate down its slowing branch.
    return joystick ? joystick->Direction() : engine::Vector2{0, 0};
}

void BicycleController::Update() {
    // A key press shows for one rendered frame, and a physics step may not fall in it, so it is
    // held until FixedUpdate takes it. It is read before the joystick test so that the key works
    // without a stick.
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) spaceDown_ = true;
    if (!joystick) return;
    const float h = joystick->Horizontal(), v = joystick->Vertical();
    const float dt = engine::Time::deltaTime();
    if (std::abs(h) < 0.1f) {
        // Moves a share of the remaining gap each frame: at dt 0.02 that is 6%, so an axis of 1
        // goes to 0.94 and then to about 0.88. The clamp stops a long frame from overshooting.
        customSteerAxis = Mathf::Lerp(customSteerAxis, 0, Clamp01(3 * dt));
        body_->SetAngularVelocity(engine::Lerp(body_->angularVelocity(), Vector3{0, 0, 0}, Clamp01(5 * dt)));
    } else {
        customSteerAxis = Mathf::Lerp(customSteerAxis, h, Clamp01(3 * dt));
    }
    customLeanAxis = Mathf::Lerp(customLeanAxis, h, Clamp01(3 * dt));
    customAccelerationAxis = rawCustomAccelerationAxis = v;
    sprint = std::abs(v) > 0.8f;
}

// The arguments are h then v, so the angle runs clockwise from forward: stick right (1, 0) gives
// 90 degrees, and with the camera at yaw 30 the heading is 120. With no main camera the yaw counts
// as 0.
Quaternion BicycleController::Heading(float h, float v) const {
    const engine::Camera* cam = engine::Camera::main();
    const float yaw = cam ? cam->transform()->eulerAngles().y : 0;
    return engine::AngleAxis(std::atan2(h, v) * Mathf::Rad2Deg + yaw, engine::Vec3::up);
}

// The turn is a share of the way to the heading, scaled by how far the stick is pushed. With
// steeringSpeed at 5, half stick and dt 0.02, it is 0.5 * 5 * 0.02, or 5% a step. The min keeps a
// diagonal, whose length can pass 1, from turning faster.
void BicycleController::Steer(float m, float h, float v, float dt) {
    const Quaternion turned =
        engine::Lerp(body_->rotation(), Heading(h, v), Clamp01(std::min(m, 1.f) * steeringSpeed * dt));
    body_->SetRotation(YawOnly(turned));
}

void BicycleController::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    const engine::Vector2 stick = Stick();
    const float h = stick.x, v = stick.y;
    const float s = engine::Magnitude(body_->velocity());
    const float m = std::sqrt(h * h + v * v);
    const bool input = h != 0 || v != 0;

    if (input) {
        if ((std::abs(h) > minMovementThreshold || std::abs(v) > minMovementThreshold) && bikeAnimator) {
            // Below speed 0.5 the amount ramps up with speed: full stick gives 0 at rest, 0.35 at
            // speed 0.25 and 0.7 from 0.5 on. A bike at rest therefore takes the StopBike branch
            // until it has begun to roll.
            float a = 0.7f * (s < 0.5f ? m * 2 * s : m);
            // Speed sets a floor, so a fast bike under a light stick still animates as a fast one.
            a = std::max(a, Clamp01(s / fastSpeedThreshold));
            if (a > 0.1f) {
                bikeAnimator->StartBike(a);
                isMoving = true;
                isMovingFast = s >= fastSpeedThreshold;
            } else {
                bikeAnimator->StopBike();
                isMoving = isMovingFast = false;
            }
        }
        const Quaternion heading = Heading(h, v);
        // Measured before Steer turns the body, so this step's push is judged by the angle at its
        // start.
        const float theta = engine::Angle(body_->rotation(), heading);
        Steer(m, h, v, dt);
        // Top speed is kept by withholding the push, not by cutting velocity, so a slope can carry
        // the bike past it. The test reads v alone: a purely sideways stick turns the bike without
        // driving it.
        if (s < currentTopSpeed && std::abs(v) > minMovementThreshold && theta < kDriveCone) {
            currentAccelerationFactor =
                Mathf::Lerp(currentAccelerationFactor, std::min(m, 1.f), Clamp01(dt / accelerationSmoothing));
            // The rotation just written is yaw only, so the push is level and the slope factor stays 1.
            const Vector3 forward = body_->rotation() * engine::Vec3::forward;
            const float slope = 1 + 10 * std::abs(glm::dot(forward, engine::Vec3::up));
            // The push fades with misalignment: full when facing the heading, half at half of
            // kDriveCone and zero at its edge, so it does not cut in suddenly as the bike comes
            // round.
            body_->AddForce(forward * slope * Clamp01(1 - theta / kDriveCone) * movementForceMultiplier *
                                torque * currentAccelerationFactor,
                            engine::ForceMode::Acceleration);
        }
    } else {
        currentSteerAngle = Mathf::Lerp(currentSteerAngle, 0, Clamp01(dt * steeringSpeed));
        StopBicycle();
        const Vector3 vel = body_->velocity();
        const Vector3 flat = engine::Lerp(Horizontal(vel), Vector3{0, 0, 0}, Clamp01(2 * dt));
        // Only x and z are eased; the vertical speed is written back as it was, so falls and jumps
        // are not slowed.
        body_->SetVelocity({flat.x, vel.y, flat.z});
        body_->SetAngularVelocity(engine::Lerp(body_->angularVelocity(), Vector3{0, 0, 0}, Clamp01(2 * dt)));
        Vector3 e = engine::EulerAngles(body_->rotation());
        // Angles above 180 are made negative so that the roll returns the short way: 350 becomes
        // -10, and at dt 0.02 the next value is -8 rather than 280.
        const float roll = e.z > 180 ? e.z - 360 : e.z;
        e.z = Mathf::Lerp(roll, 0, Clamp01(10 * dt));
        // An upright bike gives the same value back, and its rotation is then left unwritten.
        if (e.z != roll) body_->SetRotation(engine::Euler(e));
        // Starting again after a release builds the push up from zero.
        currentAccelerationFactor = 0;
    }

    body_->SetCenterOfMass(centerOfMassOffset);
    pickUpSpeed = std::clamp(pickUpSpeed, 0.1f, 1.f);
    cycleOscillation = pickUpSpeed * oscillationAmount * std::sin(-5 * engine::Time::time());
    // The lean grows with speed and is full from speed 10; at speed 4 it is 0.4 of the curve's
    // value.
    turnLeanAmount = std::min(0.1f * s, 1.f) * -leanCurve.Evaluate(customLeanAxis);

    // This adds to the handling above, which also runs during a glide, so both steer the bike and
    // both slow it when the stick is centred.
    if (isUmbrellaFlying) {
        if (input) {
            if (bikeAnimator && (std::abs(h) > minMovementThreshold || std::abs(v) > minMovementThreshold)) {
                bikeAnimator->StartBike(std::max(0.7f * m, 0.3f));
                isMoving = true;
            }
            Steer(m, h, v, dt);
            const Vector3 forward = body_->rotation() * engine::Vec3::forward;
            body_->AddForce(forward * std::min(m, 1.f) * torque * movementForceMultiplier *
                                flyingSpeedMultiplier,
                            engine::ForceMode::Acceleration);
            // The vertical speed is kept here, since the climb depends on it.
            CapHorizontal(currentTopSpeed * flyingSpeedMultiplier, false);
        } else {
            if (bikeAnimator && isMoving) {
                bikeAnimator->StopBike();
                isMoving = false;
            }
            const Vector3 vel = body_->velocity();
            const Vector3 flat = engine::Lerp(Horizontal(vel), Vector3{0, 0, 0}, Clamp01(1.5f * dt));
            body_->SetVelocity({flat.x, vel.y, flat.z});
        }
    }

    // Probed first, so that Jump sees this step's ground state. The held press is cleared even if
    // Jump refuses it, so a press in the air is not saved up for the landing.
    CheckGrounded();
    if (spaceDown_) {
        spaceDown_ = false;
        Jump();
    }
}

// Scales the horizontal velocity down to the limit and keeps its direction: (6, 2, 8) with limit 5
// becomes (3, 2, 4), or (3, 0, 4) with dropVertical. A body within the limit is left alone,
// vertical speed included. The zero test guards the division.
void BicycleController::CapHorizontal(float speed, bool dropVertical) {
    const Vector3 vel = body_->velocity();
    const Vector3 flat = Horizontal(vel);
    const float now = engine::Magnitude(flat);
    if (now <= speed || now == 0) return;
    const Vector3 capped = flat / now * speed;
    body_->SetVelocity({capped.x, dropVertical ? 0 : vel.y, capped.z});
}

void BicycleController::CheckGrounded() {
    // UmbrellaFlight clears isGrounded, and skipping the probe keeps it false until Descent
    // begins.
    if (isUmbrellaFlying) return;
    // Its own colliders and the course's triggers are not ground.
    const int mask = ~(1 << shell::BuildConstants::Layers::Player);
    const bool hit = engine::Physics::Raycast(body_->position(), -engine::Vec3::up, kProbeLength, mask,
                                              engine::QueryTriggerInteraction::Ignore);
    if (hit) {
        const bool landed = !isGrounded;
        isGrounded = true;
        if (landed) {
            if (!isDescending) {
                // Landing allows the next jump at once. The pending cooldown is stopped too, or it
                // would later set canJump in the middle of another jump's cooldown.
                if (cooldown_) StopCoroutine(cooldown_);
                cooldown_ = {};
                canJump = true;
            }
            // Tested before airTime is zeroed below, so each landing is judged by its own time in
            // the air and a short drop plays nothing.
            if (wasInAir && airTime > minAirTimeForLanding) PlayLandingEffect();
        }
        airTime = 0;
    } else {
        isGrounded = false;
        wasInAir = true;
        airTime += engine::Time::deltaTime();
    }
}

void BicycleController::Jump() {
    if (!isGrounded || !canJump || isUmbrellaFlying || isDescending) return;
    isGrounded = canJump = false;
    isBunnyHopping = true;
    bunnyHopAmount = 1;
    if (bikeAnimator) bikeAnimator->Jump(true);
    Vector3 vel = body_->velocity();
    body_->AddForce(engine::Vec3::up * bunnyHopStrength, engine::ForceMode::VelocityChange);
    if (vel.y > jumpHeight) {
        vel.y = jumpHeight;
        body_->SetVelocity(vel);
    }
    // The animator's jump flag and the permission to jump again run on separate timers, so either
    // length can change alone.
    StartCoroutine(JumpFlagOff());
    // An older cooldown left running would end first and allow the next jump too early.
    if (cooldown_) StopCoroutine(cooldown_);
    cooldown_ = StartCoroutine(JumpCooldown());
}

void BicycleController::JumpKey() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Jump();
}

engine::IEnumerator BicycleController::JumpFlagOff() {
    co_await engine::WaitForSeconds(kJumpFlagSeconds);
    if (bikeAnimator) bikeAnimator->Jump(false);
}

engine::IEnumerator BicycleController::JumpCooldown() {
    co_await engine::WaitForSeconds(jumpCooldown);
    canJump = true;
    cooldown_ = {};
}

void BicycleController::UseUmbrella() {
    // Being on the ground is not required: the umbrella can open in mid-air once the jump cooldown
    // has passed.
    if (isUmbrellaFlying || isDescending || !canJump) return;
    if (flight_) StopCoroutine(flight_);
    flight_ = StartCoroutine(UmbrellaFlight());
}

// Levels the bike without changing its heading. The glide calls it only while the stick is
// centred; otherwise Steer already writes a level rotation.
void BicycleController::EaseUpright(float fraction, float angularFraction) {
    body_->SetRotation(engine::Slerp(body_->rotation(), YawOnly(body_->rotation()), Clamp01(fraction)));
    body_->SetAngularVelocity(
        engine::Lerp(body_->angularVelocity(), Vector3{0, 0, 0}, Clamp01(angularFraction)));
}

engine::IEnumerator BicycleController::UmbrellaFlight() {
    Vector3 vel = body_->velocity();
    // Drops the vertical speed so that a fall or a jump under way does not carry into the climb.
    body_->SetVelocity({vel.x, 0, vel.z});
    if (umbrellaObject) umbrellaObject->SetActive(true);
    isGrounded = false;
    isUmbrellaFlying = true;
    flyTimer = 0;
    if (bikeAnimator) bikeAnimator->SetUmbrellaMode(true);
    // A start below height 5 is treated as a start at 5. With flyHeight 10, a bike at 2 aims for
    // 15 and a bike at 8 aims for 18.
    targetHeight = std::max(body_->position().y + flyHeight, flyHeight + 5);
    // Gravity and both drags must be read before they are overwritten below, because Descent
    // returns to these values. dragsSaved_ tells CancelUmbrellaFlight that the saved drags are
    // real.
    originalGravity = engine::Physics::gravity();
    originalDrag = body_->drag();
    originalAngularDrag = body_->angularDrag();
    dragsSaved_ = true;
    body_->SetDrag(flyingDragMultiplier * originalDrag);
    body_->SetAngularDrag(2 * flyingDragMultiplier * originalAngularDrag);
    engine::Physics::SetGravity(kGlideGravity);

    // Clearing isUmbrellaFlying from elsewhere, as ResetCharacter does, ends this loop and the
    // next one; the routine then still passes through Descent.
    while (body_->position().y < targetHeight && isUmbrellaFlying) {
        body_->AddForce(engine::Vec3::up * ascendSpeed * boostedAscendMultiplier * 5.f,
                        engine::ForceMode::Acceleration);
        vel = body_->velocity();
        // The climb is a steady push with a ceiling: the bike speeds up to ascendSpeed and is held
        // there.
        if (vel.y > ascendSpeed) body_->SetVelocity({vel.x, ascendSpeed, vel.z});
        const float dt = engine::Time::deltaTime();
        if (Stick() == engine::Vector2{0, 0}) EaseUpright(3 * dt, 5 * dt);
        co_await engine::NextFrame;
    }

    engine::Physics::SetGravity({0, 0, 0});
    vel = body_->velocity();
    body_->SetVelocity({vel.x, 0, vel.z});
    body_->SetUseGravity(false);
    while (flyTimer < flyDuration && isUmbrellaFlying) {
        const float dt = engine::Time::deltaTime();
        // Only the hover advances the timer, so flyDuration does not include the climb.
        flyTimer += dt;
        const Vector3 at = body_->position();
        // x and z come from the body itself, so it moves freely over the ground while its height
        // is pinned.
        body_->MovePosition({at.x, targetHeight, at.z});
        if (Stick() == engine::Vector2{0, 0}) EaseUpright(5 * dt, 10 * dt);
        CapHorizontal(currentTopSpeed * flyingSpeedMultiplier, true);
        co_await engine::NextFrame;
    }
    // The flight's handle is dropped as it ends; from here descent_ is the one that
    // CancelUmbrellaFlight has to stop.
    flight_ = {};
    descent_ = StartCoroutine(Descent());
}

engine::IEnumerator BicycleController::Descent() {
    isUmbrellaFlying = false;
    isDescending = true;
    engine::Physics::SetGravity(originalGravity);
    body_->SetUseGravity(true);
    float elapsed = 0;
    while (elapsed < kDescentSeconds) {
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        // The last pass is the one in which elapsed reaches kDescentSeconds, so t is then exactly
        // 1 and both drags end on their saved values, whatever the frame times were.
        const float t = Clamp01(elapsed / kDescentSeconds);
        body_->SetDrag(Mathf::Lerp(body_->drag(), originalDrag, t));
        body_->SetAngularDrag(Mathf::Lerp(body_->angularDrag(), originalAngularDrag, t));
        body_->AddForce(-engine::Vec3::up * descendSpeed, engine::ForceMode::Acceleration);
        if (Stick() == engine::Vector2{0, 0}) EaseUpright(3 * dt, 5 * dt);
        co_await engine::NextFrame;
    }
    if (umbrellaObject) umbrellaObject->SetActive(false);
    if (bikeAnimator) bikeAnimator->SetUmbrellaMode(false);
    // Cleared before touchdown, so a landing after this point counts as an ordinary one in
    // CheckGrounded.
    isDescending = false;
    while (!isGrounded)
        co_await engine::NextFrame;
    descent_ = {};
}

void BicycleController::CancelUmbrellaFlight() {
    // Both routines are stopped before anything is restored, or a live one would write gravity and
    // drag again on its next frame.
    if (flight_) StopCoroutine(flight_);
    if (descent_) StopCoroutine(descent_);
    flight_ = descent_ = {};
    isUmbrellaFlying = isDescending = false;
    engine::Physics::SetGravity(kGravity);
    body_->SetUseGravity(true);
    // Only a glide has saved them: a bike that never glided keeps its own.
    if (dragsSaved_) {
        body_->SetDrag(originalDrag);
        body_->SetAngularDrag(originalAngularDrag);
    }
    if (umbrellaObject) umbrellaObject->SetActive(false);
    if (bikeAnimator) bikeAnimator->SetUmbrellaMode(false);
    bunnyHopAmount = 0;
    isBunnyHopping = false;
    flyTimer = targetHeight = 0;
    // With isGrounded false, the next probe that finds ground counts as a landing and allows a
    // jump, while the cleared wasInAir and airTime keep that landing from playing its effect.
    isGrounded = wasInAir = false;
    airTime = 0;
    body_->SetVelocity({0, 0, 0});
    body_->SetAngularVelocity({0, 0, 0});
}

// Resets less than CancelUmbrellaFlight: velocity, drags and running routines are left as they
// are. The controller calls it on a bike it has just made.
void BicycleController::ResetCharacter() {
    isUmbrellaFlying = isDescending = false;
    engine::Physics::SetGravity(kGravity);
    body_->SetUseGravity(true);
    if (umbrellaObject) umbrellaObject->SetActive(false);
    if (bikeAnimator) bikeAnimator->SetUmbrellaMode(false);
    engine::Debug::Log("Nhân vật đã reset, trọng lực và vị trí được đặt lại.");
}

// Changes only the animation and the movement flags; FixedUpdate does the slowing. Without an
// animator the flags keep their values.
void BicycleController::StopBicycle() {
    if (!bikeAnimator) return;
    bikeAnimator->StopBike();
    isMoving = isMovingFast = false;
}

void BicycleController::PlayLandingEffect() {
    if (landingEffectPrefab) landingEffectPrefab->Play();
    // Cleared even when there is no effect to play; the next step off the ground sets it again.
    wasInAir = false;
}

} // namespace TrundleScripts
