#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"

#include <memory>

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody;
} // namespace engine

namespace shell {
class Joystick;
}

namespace TrundleScripts {

class BikeAnimator;

// What the bicycle reads and writes of its body. In play it is the bike's rigid body; a test puts a recorder
// in its place to see each push and its mode.
class BikeBody {
public:
    virtual ~BikeBody() = default;
    virtual engine::Vector3 velocity() const = 0;
    virtual void SetVelocity(const engine::Vector3& v) = 0;
    virtual engine::Vector3 angularVelocity() const = 0;
    virtual void SetAngularVelocity(const engine::Vector3& w) = 0;
    virtual engine::Vector3 position() const = 0;
    virtual void MovePosition(const engine::Vector3& p) = 0;
    virtual engine::Quaternion rotation() const = 0;
    virtual void SetRotation(const engine::Quaternion& q) = 0;
    virtual void AddForce(const engine::Vector3& force, engine::ForceMode mode) = 0;
    virtual void SetCenterOfMass(const engine::Vector3& local) = 0;
    virtual float drag() const = 0;
    virtual void SetDrag(float d) = 0;
    virtual float angularDrag() const = 0;
    virtual void SetAngularDrag(float d) = 0;
    virtual void SetUseGravity(bool on) = 0;
};

// The bike of the bike course: one rigid body steered by the on-screen stick relative to the camera, pushed
// while its heading is close to the stick's, with a hop and the umbrella's glide.
class BicycleController : public engine::Behaviour {
public:
    engine::Ref<shell::Joystick> joystick;
    // --- authored
    engine::AnimationCurve leanCurve;
    float torque = 0;
    float topSpeed = 0;
    engine::Vector3 centerOfMassOffset{0, 0, 0};
    float oscillationAmount = 0;
    float cycleOscillation = 0;
    engine::Ref<engine::Rigidbody> rb;
    float turnLeanAmount = 0;
    float customSteerAxis = 0, customLeanAxis = 0;
    float customAccelerationAxis = 0, rawCustomAccelerationAxis = 0;
    bool sprint = false;
    float currentTopSpeed = 0;
    float pickUpSpeed = 0; // authored
    bool isBunnyHopping = false;
    float bunnyHopAmount = 0;
    float bunnyHopStrength = 0; // authored; the double jump raises it
    float steeringSpeed = 15;
    float movementForceMultiplier = 2;
    float minMovementThreshold = 0.05f;
    float currentSteerAngle = 0;
    bool isGrounded = true;
    engine::Ref<BikeAnimator> bikeAnimator; // authored
    float fastSpeedThreshold = 10;
    bool isMoving = false, isMovingFast = false;
    bool wasInAir = false;
    float airTime = 0;
    engine::Ref<engine::ParticleSystem> landingEffectPrefab; // authored
    bool canJump = true;
    float jumpCooldown = 1.5f;
    float jumpHeight = 2;
    float minAirTimeForLanding = 0.5f;
    engine::Ref<engine::GameObject> umbrellaObject; // authored
    float flyHeight = 10, flyDuration = 10, ascendSpeed = 5, descendSpeed = 3;
    float flyingSpeedMultiplier = 0.5f, flyingDragMultiplier = 2;
    bool isUmbrellaFlying = false;
    float flyTimer = 0, targetHeight = 0;
    engine::Vector3 originalGravity{0, 0, 0};
    bool isDescending = false;
    float originalDrag = 0, originalAngularDrag = 0;
    float boostedAscendMultiplier = 10;
    float accelerationSmoothing = 0.5f;
    float currentAccelerationFactor = 0;

    static constexpr float kProbeLength = 0.6f;
    static constexpr float kJumpFlagSeconds = 0.5f;
    static constexpr float kDescentSeconds = 2;
    static constexpr float kDriveCone = 30; // degrees off the heading past which the pedals push nothing
    static constexpr engine::Vector3 kGravity{0, -9.81f, 0};
    static constexpr engine::Vector3 kGlideGravity{0, -0.5f, 0};

    BicycleController();
    ~BicycleController() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Jump();
    void JumpKey();
    void UseUmbrella();
    void CancelUmbrellaFlight();
    void ResetCharacter();
    void StopBicycle();
    void PlayLandingEffect();
    void CheckGrounded();

    // The body the steps move: the rigid body unless a test put another in its place.
    void SetBody(std::unique_ptr<BikeBody> body) { body_ = std::move(body); }
    BikeBody* body() const { return body_.get(); }
    // The stick's axes as the steps read them (h, v); zero without a stick.
    engine::Vector2 Stick() const;

private:
    engine::Quaternion Heading(float h, float v) const;
    void Steer(float m, float h, float v, float dt);
    void EaseUpright(float fraction, float angularFraction);
    void CapHorizontal(float speed, bool dropVertical);
    engine::IEnumerator UmbrellaFlight();
    engine::IEnumerator Descent();
    engine::IEnumerator JumpFlagOff();
    engine::IEnumerator JumpCooldown();

    std::unique_ptr<BikeBody> body_;
    engine::Coroutine flight_, descent_, cooldown_;
    bool spaceDown_ = false;  // the space key went down since the last physics step
    bool dragsSaved_ = false; // a glide has saved the body's drags
};

} // namespace TrundleScripts
