#pragma once
#include "modes/Rezuv_Haven/Car/CarChassis.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/DelayedCall.h"

#include <memory>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
class Rigidbody;
class Text;
class TrailRenderer;
class Transform;
class WheelCollider;
} // namespace engine

namespace Rezuv_Haven {

class Car;
class DusklinTouchInput;

// A drivable four-wheel car. Nothing happens while nobody sits in it; driven, the panel's buttons (or W, S,
// A, D and Space without touch controls) give motor and brake torque, steering that eases to its target, a
// handbrake drift that loosens the sideways grip, and a slow stop once nothing is pressed. Speeds in km/h.
class DusklinCarController : public engine::Behaviour {
public:
    static constexpr float kRepeat = 0.1f; // seconds between two deceleration, speed-label and sound steps

    engine::Ref<Car> car;
    int maxSpeed = 90, maxReverseSpeed = 45, accelerationMultiplier = 2, maxSteeringAngle = 27;
    float steeringSpeed = 0.5f;
    int brakeForce = 350, decelerationMultiplier = 2, handbrakeDriftMultiplier = 5;
    engine::Vector3 bodyMassCenter{0, 0, 0};
    engine::Ref<engine::Transform> frontLeftMesh;
    engine::Ref<engine::WheelCollider> frontLeftCollider;
    engine::Ref<engine::Transform> frontRightMesh;
    engine::Ref<engine::WheelCollider> frontRightCollider;
    engine::Ref<engine::Transform> rearLeftMesh;
    engine::Ref<engine::WheelCollider> rearLeftCollider;
    engine::Ref<engine::Transform> rearRightMesh;
    engine::Ref<engine::WheelCollider> rearRightCollider;
    bool useEffects = false;
    engine::Ref<engine::ParticleSystem> RLWParticleSystem, RRWParticleSystem;
    engine::Ref<engine::TrailRenderer> RLWTireSkid, RRWTireSkid;
    bool useUI = false;
    engine::Ref<engine::Text> carSpeedText;
    bool useSounds = false;
    engine::Ref<engine::AudioSource> carEngineSound, tireScreechSound;
    float initialCarEngineSoundPitch = 0;
    bool useTouchControls = false;
    engine::Ref<engine::GameObject> throttleButton;
    engine::Ref<DusklinTouchInput> throttlePTI;
    engine::Ref<engine::GameObject> reverseButton;
    engine::Ref<DusklinTouchInput> reversePTI;
    engine::Ref<engine::GameObject> turnRightButton;
    engine::Ref<DusklinTouchInput> turnRightPTI;
    engine::Ref<engine::GameObject> turnLeftButton;
    engine::Ref<DusklinTouchInput> turnLeftPTI;
    engine::Ref<engine::GameObject> handbrakeButton;
    engine::Ref<DusklinTouchInput> handbrakePTI;

    float carSpeed = 0;
    bool isDrifting = false, isTractionLocked = false;
    engine::Ref<engine::Rigidbody> carRigidbody;
    float steeringAxis = 0, throttleAxis = 0, driftingAxis = 0;
    float localVelocityZ = 0, localVelocityX = 0;
    bool deceleratingCar = false;
    bool touchControlsSetup = false;
    engine::WheelFrictionCurve FLwheelFriction, FRwheelFriction, RLwheelFriction, RRwheelFriction;
    float FLWextremumSlip = 0, FRWextremumSlip = 0, RLWextremumSlip = 0, RRWextremumSlip = 0;

    // What the car drives; made from the wheel colliders and the body at the start unless set before.
    std::unique_ptr<CarChassis> chassis;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void GoForward();
    void GoReverse();
    void TurnLeft();
    void TurnRight();
    void ForceSetupTouchControls();
    // Hands the car the driving panel's buttons, then binds them.
    void BindButtons(engine::GameObject* throttle, engine::GameObject* reverse, engine::GameObject* left,
                     engine::GameObject* right, engine::GameObject* handbrake);
    void ThrottleOff();
    void Brakes();
    void DecelerateCar();
    void Handbrake();
    void RecoverTraction();
    void ResetSteeringAngle();
    void DriftCarPS();
    void AnimateWheelMeshes();
    void CarSpeedUI();
    void CarSounds();

    // The repeating deceleration: started once nothing is pressed, stopped by the pedals and the handbrake.
    void StartDecelerating();
    void StopDecelerating();
    bool IsDecelerating() const { return decelerateRepeating_; }
    // The body's speed, m/s.
    float Speed() const;
    // Pending traction recoveries (each re-schedules itself while the grip is loose).
    int PendingRecoveries() const;
    // Motor 0 and brakes on, every pressed flag of the bound buttons cleared: what a car left behind keeps.
    void Park();

private:
    // One frame's controls, from the buttons or the keys; `recover` lets the grip come back.
    struct Controls {
        bool throttle, reverse, left, right, handbrake, recover;
    };
    void Apply(const Controls& controls);
    void SetupTouchControls();
    void UpdateTouch();
    void UpdateKeys();
    void MotorAll(float torque);
    void BrakeAll(float torque);
    void EaseFrontWheels();
    void WriteSlip(float factor);
    void Repeat(engine::DelayedCallHandle& handle, void (DusklinCarController::*step)());
    engine::Ref<engine::Transform> MeshOf(Wheel w) const;

    engine::DelayedCallHandle decelerate_, speedUi_, sounds_;
    bool decelerateRepeating_ = false;
    std::vector<engine::DelayedCallHandle> recoveries_;
};

} // namespace Rezuv_Haven
