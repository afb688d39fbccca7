/*
 * Drives one car through its chassis. While the car is driven, each frame reads its speed, gathers
 * the held keys or touch buttons into one set of controls, and turns them into motor torque,
 * brakes, steering and tyre grip. The throttle, steering and drift axes carry their values between
 * frames so that inputs build up and fade. The speed label, the sounds and the slow-down after the
 * throttle is let go run as repeating delayed calls. Start must come first, as it builds the
 * chassis and records the normal grip.
 */
#include "modes/Rezuv_Haven/Car/DusklinCarController.h"

#include "modes/Rezuv_Haven/Car/Car.h"
#include "modes/Rezuv_Haven/Car/DusklinTouchInput.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Rezuv_Haven {
namespace {

constexpr float kDriftSideways = 2.5f; // m/s sideways: drifting
constexpr float kSkidSideways = 5.f;   // m/s sideways: the skid trails show
constexpr float kSkidSpeed = 12.f;     // km/h: below it nothing skids or screeches
constexpr float kStopSpeed = 0.25f;    // m/s: the deceleration ends here with a full stop

// A button that is missing counts as not held.
bool Pressed(const engine::Ref<DusklinTouchInput>& button) {
    return button && button->buttonPressed;
}

} // namespace

void DusklinCarController::Start() {
    carRigidbody = GetComponent<engine::Rigidbody>();
    // A chassis supplied before Start is kept; otherwise the wheels go in the order of Wheel.
    if (!chassis)
        chassis = std::make_unique<WheelChassis>(
            carRigidbody.get(),
            std::array<engine::WheelCollider*, 4>{frontLeftCollider.get(), frontRightCollider.get(),
                                                  rearLeftCollider.get(), rearRightCollider.get()});
    chassis->SetCenterOfMass(bodyMassCenter);
    // The slip read from each wheel here is its normal value: the handbrake scales from it and the
    // recovery returns to it.
    FLwheelFriction = chassis->SidewaysFriction(Wheel::FrontLeft);
    FLWextremumSlip = FLwheelFriction.extremumSlip;
    FRwheelFriction = chassis->SidewaysFriction(Wheel::FrontRight);
    FRWextremumSlip = FRwheelFriction.extremumSlip;
    RLwheelFriction = chassis->SidewaysFriction(Wheel::RearLeft);
    RLWextremumSlip = RLwheelFriction.extremumSlip;
    RRwheelFriction = chassis->SidewaysFriction(Wheel::RearRight);
    RRWextremumSlip = RRwheelFriction.extremumSlip;
    // Must be read before the sounds start below, since their first step runs at once and adds to
    // this pitch.
    if (carEngineSound) initialCarEngineSoundPitch = carEngineSound->pitch();

    if (useUI)
        Repeat(speedUi_, &DusklinCarController::CarSpeedUI);
    else if (carSpeedText)
        carSpeedText->SetText("0");
    if (useSounds) {
        Repeat(sounds_, &DusklinCarController::CarSounds);
    } else {
        if (carEngineSound) carEngineSound->Stop();
        if (tireScreechSound) tireScreechSound->Stop();
    }
    if (!useEffects) {
        for (const auto& smoke : {RLWParticleSystem, RRWParticleSystem})
            if (smoke) smoke->Stop();
        for (const auto& skid : {RLWTireSkid, RRWTireSkid})
            if (skid) skid->emitting = false;
    }
    if (useTouchControls) SetupTouchControls();
}

void DusklinCarController::OnDestroy() {
    // The pending calls hold this controller's address, so none may outlive it.
    engine::DelayedCall::KillAll(this);
}

// Runs the step at once, then books itself again after kRepeat. The handle is captured by
// reference, so it has to be a member that lives as long as the controller.
void DusklinCarController::Repeat(engine::DelayedCallHandle& handle, void (DusklinCarController::*step)()) {
    (this->*step)();
    // DecelerateCar can end its own repetition from inside the step; without this check the next
    // call would still be booked.
    if (step == &DusklinCarController::DecelerateCar && !decelerateRepeating_) return;
    handle = engine::DelayedCall::After(this, kRepeat, [this, &handle, step] { Repeat(handle, step); });
}

void DusklinCarController::StartDecelerating() {
    // Ends any earlier chain first, so that two never slow the car together.
    engine::DelayedCall::Kill(decelerate_);
    decelerateRepeating_ = true;
    Repeat(decelerate_, &DusklinCarController::DecelerateCar);
}

void DusklinCarController::StopDecelerating() {
    // Killing the handle stops a call that is waiting; the flag stops one whose step is running
    // now.
    decelerateRepeating_ = false;
    engine::DelayedCall::Kill(decelerate_);
}

void DusklinCarController::BindButtons(engine::GameObject* throttle, engine::GameObject* reverse,
                                       engine::GameObject* left, engine::GameObject* right,
                                       engine::GameObject* handbrake) {
    turnLeftButton = left;
    turnRightButton = right;
    throttleButton = throttle;
    reverseButton = reverse;
    handbrakeButton = handbrake;
    ForceSetupTouchControls();
}

void DusklinCarController::ForceSetupTouchControls() {
    SetupTouchControls();
    engine::Debug::Log("Force Setup Touch Controls Called");
}

void DusklinCarController::SetupTouchControls() {
    // All five buttons are needed. Until they are there the flag stays as it was, and Update tries
    // again each frame while the car is driven.
    if (!throttleButton || !reverseButton || !turnRightButton || !turnLeftButton || !handbrakeButton) {
        engine::Debug::LogWarning(
            "One or more touch control buttons are missing. Please assign them before using the controls.");
        return;
    }
    // A button without the input component leaves a null here, which reads as not held.
    throttlePTI = throttleButton->GetComponent<DusklinTouchInput>();
    reversePTI = reverseButton->GetComponent<DusklinTouchInput>();
    turnRightPTI = turnRightButton->GetComponent<DusklinTouchInput>();
    turnLeftPTI = turnLeftButton->GetComponent<DusklinTouchInput>();
    handbrakePTI = handbrakeButton->GetComponent<DusklinTouchInput>();
    touchControlsSetup = true;
    engine::Debug::Log("Touch controls set up successfully!");
}

void DusklinCarController::Update() {
    if (!car || !car->isJoin || !chassis) return;
    if (useTouchControls && !touchControlsSetup) SetupTouchControls();
    // Wheel circumference times turns per minute, as km/h: a radius of 0.35 m at 500 rpm gives
    // about 66. It is negative when the wheel turns backwards, and it follows the wheel's spin,
    // not the body's motion.
    carSpeed = 2 * engine::Mathf::PI * chassis->Radius(Wheel::FrontLeft) * chassis->Rpm(Wheel::FrontLeft) *
               60 / 1000;
    const engine::Vector3 local = chassis->LocalVelocity();
    localVelocityX = local.x;
    localVelocityZ = local.z;
    // The keys serve until the touch buttons are set up.
    if (useTouchControls && touchControlsSetup)
        UpdateTouch();
    else
        UpdateKeys();
    AnimateWheelMeshes();
}

void DusklinCarController::UpdateTouch() {
    // Touch asks for recovery in every frame without the handbrake; the keys ask only in the frame
    // Space is released, and RecoverTraction then carries on by itself.
    const bool handbrake = Pressed(handbrakePTI);
    Apply({Pressed(throttlePTI), Pressed(reversePTI), Pressed(turnLeftPTI), Pressed(turnRightPTI), handbrake,
           !handbrake});
}

void DusklinCarController::UpdateKeys() {
    using engine::Input;
    using engine::KeyCode;
    Apply({Input::GetKey(KeyCode::W), Input::GetKey(KeyCode::S), Input::GetKey(KeyCode::A),
           Input::GetKey(KeyCode::D), Input::GetKey(KeyCode::Space), Input::GetKeyUp(KeyCode::Space)});
}

void DusklinCarController::Apply(const Controls& c) {
    if (c.throttle) {
        StopDecelerating();
        deceleratingCar = false;
        GoForward();
    }
    if (c.reverse) {
        StopDecelerating();
        deceleratingCar = false;
        GoReverse();
    }
    if (c.left) TurnLeft();
    if (c.right) TurnRight();
    if (c.handbrake) {
        StopDecelerating();
        deceleratingCar = false;
        Handbrake();
    }
    // Comes after the handbrake, so a frame with both ends in recovery.
    if (c.recover) RecoverTraction();
    if (!c.throttle && !c.reverse) ThrottleOff();
    // deceleratingCar stays true after the car has come to rest, so the slow-down is not started
    // again until throttle, reverse or handbrake clears it.
    if (!c.throttle && !c.reverse && !c.handbrake && !deceleratingCar) {
        StartDecelerating();
        deceleratingCar = true;
    }
    if (!c.left && !c.right && steeringAxis != 0) ResetSteeringAngle();
}

void DusklinCarController::MotorAll(float torque) {
    if (!chassis) return;
    for (const Wheel w : kWheels)
        chassis->SetMotorTorque(w, torque);
}

void DusklinCarController::BrakeAll(float torque) {
    if (!chassis) return;
    for (const Wheel w : kWheels)
        chassis->SetBrakeTorque(w, torque);
}

void DusklinCarController::GoForward() {
    if (!chassis) return;
    isDrifting = std::abs(localVelocityX) > kDriftSideways;
    DriftCarPS();
    // Rises by 3 a second, so full throttle takes a third of a second from rest.
    throttleAxis = std::min(1.f, throttleAxis + engine::Time::deltaTime() * 3);
    // Rolling backwards faster than 1 m/s, the car brakes first and drives only once it has
    // slowed.
    if (localVelocityZ < -1) {
        Brakes();
        return;
    }
    if (engine::Mathf::RoundToInt(carSpeed) < maxSpeed) {
        // Brakes hold their last torque, so they must be released before driving.
        BrakeAll(0);
        // With a multiplier of 2 and the axis at 0.5, each wheel gets 50 N m.
        MotorAll(static_cast<float>(accelerationMultiplier) * 50 * throttleAxis);
    } else {
        // At the limit only the motors are cut; the car coasts without braking.
        MotorAll(0);
    }
}

void DusklinCarController::GoReverse() {
    if (!chassis) return;
    isDrifting = std::abs(localVelocityX) > kDriftSideways;
    DriftCarPS();
    // From full forward the axis needs two thirds of a second to reach -1. Its sign gives the
    // torque its direction.
    throttleAxis = std::max(-1.f, throttleAxis - engine::Time::deltaTime() * 3);
    if (localVelocityZ > 1) {
        Brakes();
        return;
    }
    // carSpeed is negative in reverse, so its size is compared with the limit.
    if (std::abs(engine::Mathf::RoundToInt(carSpeed)) < maxReverseSpeed) {
        BrakeAll(0);
        MotorAll(static_cast<float>(accelerationMultiplier) * 50 * throttleAxis);
    } else {
        MotorAll(0);
    }
}

// Closes a fixed share of the gap to the target angle on each call, whatever the frame time. With
// a target of 27 degrees and a share of 0.5, the wheels go from 0 to 13.5, then 20.25. The clamp
// keeps them from passing the target.
void DusklinCarController::EaseFrontWheels() {
    if (!chassis) return;
    const float target = steeringAxis * static_cast<float>(maxSteeringAngle);
    const float t = std::clamp(steeringSpeed, 0.f, 1.f);
    for (const Wheel w : {Wheel::FrontLeft, Wheel::FrontRight}) {
        const float now = chassis->SteerAngle(w);
        chassis->SetSteerAngle(w, now + (target - now) * t);
    }
}

void DusklinCarController::TurnLeft() {
    // Negative is left. At a steeringSpeed of 0.5 the axis moves 5 a second, from centre to full
    // lock in 0.2 s.
    steeringAxis = std::max(-1.f, steeringAxis - engine::Time::deltaTime() * 10 * steeringSpeed);
    EaseFrontWheels();
}

void DusklinCarController::TurnRight() {
    steeringAxis = std::min(1.f, steeringAxis + engine::Time::deltaTime() * 10 * steeringSpeed);
    EaseFrontWheels();
}

void DusklinCarController::ResetSteeringAngle() {
    if (!chassis) return;
    const float step = engine::Time::deltaTime() * 10 * steeringSpeed;
    if (steeringAxis < 0)
        steeringAxis += step;
    else if (steeringAxis > 0)
        steeringAxis -= step;
    // A step can carry the axis past 0, so it is set to 0 once the front left wheel is within a
    // degree of straight. That also ends the calls from Apply.
    if (std::abs(chassis->SteerAngle(Wheel::FrontLeft)) < 1) steeringAxis = 0;
    EaseFrontWheels();
}

void DusklinCarController::ThrottleOff() {
    MotorAll(0);
}

// The torque stays on the wheels until GoForward or GoReverse releases it.
void DusklinCarController::Brakes() {
    BrakeAll(static_cast<float>(brakeForce));
}

void DusklinCarController::Park() {
    MotorAll(0);
    Brakes();
    StopDecelerating();
    // Clears the presses so that a button held while parking is not read as held when the car is
    // next driven.
    for (const auto& button : {throttlePTI, reversePTI, turnLeftPTI, turnRightPTI, handbrakePTI})
        if (button) button->buttonPressed = false;
}

void DusklinCarController::DecelerateCar() {
    if (!chassis) return;
    isDrifting = std::abs(localVelocityX) > kDriftSideways;
    DriftCarPS();
    // The frame's time, though this runs every tenth of a second.
    if (throttleAxis != 0) {
        if (throttleAxis > 0)
            throttleAxis -= engine::Time::deltaTime() * 10;
        else
            throttleAxis += engine::Time::deltaTime() * 10;
        // Snaps small values to 0, so the axis does not swing around it.
        if (std::abs(throttleAxis) < 0.15f) throttleAxis = 0;
    }
    // With a multiplier of 2 each step divides the speed by 1.05, so 10 m/s falls below the
    // stopping speed after about 76 steps if nothing else acts on the car.
    chassis->SetVelocity(chassis->Velocity() *
                         (1.f / (1.f + 0.025f * static_cast<float>(decelerationMultiplier))));
    MotorAll(0);
    if (engine::Magnitude(chassis->Velocity()) < kStopSpeed) {
        chassis->SetVelocity({0, 0, 0});
        // Called from inside the repeated step, so it is the cleared flag that keeps Repeat from
        // booking another.
        StopDecelerating();
    }
}

void DusklinCarController::WriteSlip(float axis) {
    if (!chassis) return;
    const float mult = static_cast<float>(handbrakeDriftMultiplier);
    FLwheelFriction.extremumSlip = FLWextremumSlip * mult * axis;
    chassis->SetSidewaysFriction(Wheel::FrontLeft, FLwheelFriction);
    FRwheelFriction.extremumSlip = FRWextremumSlip * mult * axis;
    chassis->SetSidewaysFriction(Wheel::FrontRight, FRwheelFriction);
    RLwheelFriction.extremumSlip = RLWextremumSlip * mult * axis;
    chassis->SetSidewaysFriction(Wheel::RearLeft, RLwheelFriction);
    RRwheelFriction.extremumSlip = RRWextremumSlip * mult * axis;
    chassis->SetSidewaysFriction(Wheel::RearRight, RRwheelFriction);
}

void DusklinCarController::Handbrake() {
    // A recovery still waiting would lower the axis while the handbrake is held.
    for (engine::DelayedCallHandle& pending : recoveries_)
        engine::DelayedCall::Kill(pending);
    recoveries_.clear();
    driftingAxis += engine::Time::deltaTime();
    const float mult = static_cast<float>(handbrakeDriftMultiplier);
    // Lifts the axis to where slip equals normal, so that pulling the handbrake never starts with
    // less slip than usual. With a multiplier of 5 it begins at 0.2 and reaches 1 after 0.8 s
    // more.
    if (driftingAxis * FLWextremumSlip * mult < FLWextremumSlip) driftingAxis = 1.f / mult;
    if (driftingAxis > 1) driftingAxis = 1;
    isDrifting = std::abs(localVelocityX) > kDriftSideways;
    // At 1 nothing is written; the wheels keep the last slip set below it.
    if (driftingAxis < 1) WriteSlip(driftingAxis);
    // Set before the effects are updated, because the skid trails depend on it.
    isTractionLocked = true;
    DriftCarPS();
}

// The body's whole speed in m/s, sideways and vertical motion included, while carSpeed comes from
// a wheel in km/h.
float DusklinCarController::Speed() const {
    return chassis ? engine::Magnitude(chassis->Velocity()) : 0.f;
}

// Handles of calls that have already run can remain in the list, so only those still pending are
// counted.
int DusklinCarController::PendingRecoveries() const {
    return static_cast<int>(
        std::count_if(recoveries_.begin(), recoveries_.end(),
                      [](engine::DelayedCallHandle h) { return engine::DelayedCall::IsPending(h); }));
}

void DusklinCarController::RecoverTraction() {
    if (!chassis) return;
    isTractionLocked = false;
    // One call a frame would take the axis from 1 to 0 in 1.5 s; scheduled calls on top of that
    // make it faster.
    driftingAxis = std::max(0.f, driftingAxis - engine::Time::deltaTime() / 1.5f);
    // The front left wheel stands for all four, as their slips are written together with the same
    // axis.
    if (FLwheelFriction.extremumSlip > FLWextremumSlip) {
        WriteSlip(driftingAxis);
        // Each pending recovery schedules one more: they pile up until the grip is back.
        std::erase_if(recoveries_,
                      [](engine::DelayedCallHandle h) { return !engine::DelayedCall::IsPending(h); });
        recoveries_.push_back(
            engine::DelayedCall::After(this, engine::Time::deltaTime(), [this] { RecoverTraction(); }));
    } else if (FLwheelFriction.extremumSlip < FLWextremumSlip) {
        // The last scaled write can land below normal, say 0.19 for 0.2. The next call then puts
        // back the exact values and clears the axis; once they are equal, neither branch runs.
        FLwheelFriction.extremumSlip = FLWextremumSlip;
        chassis->SetSidewaysFriction(Wheel::FrontLeft, FLwheelFriction);
        FRwheelFriction.extremumSlip = FRWextremumSlip;
        chassis->SetSidewaysFriction(Wheel::FrontRight, FRwheelFriction);
        RLwheelFriction.extremumSlip = RLWextremumSlip;
        chassis->SetSidewaysFriction(Wheel::RearLeft, RLwheelFriction);
        RRwheelFriction.extremumSlip = RRWextremumSlip;
        chassis->SetSidewaysFriction(Wheel::RearRight, RRwheelFriction);
        driftingAxis = 0;
    }
}

// Smoke follows isDrifting, so callers update that first. The trails need locked tyres or a
// stronger slide, and speed as well: 3 m/s sideways with free tyres gives smoke alone, 6 m/s at 50
// km/h gives both.
void DusklinCarController::DriftCarPS() {
    const bool skid =
        (isTractionLocked || std::abs(localVelocityX) > kSkidSideways) && std::abs(carSpeed) > kSkidSpeed;
    for (const auto& smoke : {RLWParticleSystem, RRWParticleSystem}) {
        if (!smoke) continue;
        if (useEffects && isDrifting) {
            // Started only when not already emitting, as this runs again and again during a drift.
            if (!smoke->isEmitting()) smoke->Play();
        } else {
            smoke->Stop();
        }
    }
    for (const auto& trail : {RLWTireSkid, RRWTireSkid})
        if (trail) trail->emitting = useEffects && skid;
}

engine::Ref<engine::Transform> DusklinCarController::MeshOf(Wheel w) const {
    switch (w) {
    case Wheel::FrontLeft:
        return frontLeftMesh;
    case Wheel::FrontRight:
        return frontRightMesh;
    case Wheel::RearLeft:
        return rearLeftMesh;
    case Wheel::RearRight:
        return rearRightMesh;
    }
    return {};
}

void DusklinCarController::AnimateWheelMeshes() {
    if (!chassis) return;
    for (const Wheel w : kWheels) {
        engine::Transform* mesh = MeshOf(w).get();
        if (!mesh) continue;
        // Starts from the mesh's own pose, which WorldPose leaves unchanged when the wheel is
        // missing, so that mesh stays where it is.
        engine::Vector3 position = mesh->position();
        engine::Quaternion rotation = mesh->rotation();
        chassis->WorldPose(w, position, rotation);
        mesh->SetPositionAndRotation(position, rotation);
    }
}

void DusklinCarController::CarSpeedUI() {
    // The panel's label is every car's: only the driven one writes it.
    if (!carSpeedText || !car || !car->isJoin) return;
    // The sign is dropped, so reversing at -12.4 shows 12.
    carSpeedText->SetText(std::to_string(engine::Mathf::RoundToInt(std::abs(carSpeed))));
}

void DusklinCarController::CarSounds() {
    if (!chassis) return;
    if (carEngineSound)
        carEngineSound->SetPitch(initialCarEngineSoundPitch + engine::Magnitude(chassis->Velocity()) / 25.f);
    if (!tireScreechSound) return;
    // The speed floor applies to locked tyres only; a drift screeches without it.
    const bool screech = isDrifting || (isTractionLocked && std::abs(carSpeed) > kSkidSpeed);
    // Play and Stop are called only on a change, so a screech under way is not restarted at each
    // repeat.
    if (screech && !tireScreechSound->isPlaying())
        tireScreechSound->Play();
    else if (!screech && tireScreechSound->isPlaying())
        tireScreechSound->Stop();
}

} // namespace Rezuv_Haven
