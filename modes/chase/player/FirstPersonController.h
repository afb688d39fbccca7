#pragma once
#include "modes/chase/player/TalvenorInputs.h"

#include "shell/player/BoosterType.h"
#include "shell/ui/FloatingJoystick.h"

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/VirtualCamera.h"
#include "engine/routine/Routine.h"

#include <optional>

namespace chase {
class CartonBox;
class IMorphable;
class HideObject;
class PushableObject;
} // namespace chase

namespace chase::Talvenor {

// The chase mode's first-person character: walks, looks, jumps, kicks bots, pushes blocks, hides in
// furniture or its carton box, takes boosters and dies when an unshielded monster reaches it. One instance
// lives with the persistent managers (GameController.chaseModePlayer), inactive outside a chase round.
//
// The shield has two causes: a running shield booster (shieldImmuneDuration from its latest pick-up) and
// being hidden; `_hasShield` holds while either does, and leaving a hiding place ends only the second.
class FirstPersonController : public engine::Behaviour {
public:
    using BoosterType = shell::Fennick_reskin::BoosterType;

    float MoveSpeed = 4;
    float SprintSpeed = 6; // no operation reads it
    float RotationSpeed = 1;
    float SpeedChangeRate = 10;
    float JumpHeight = 1.2f;
    float Gravity = -15;
    float JumpTimeout = 0.1f;
    float FallTimeout = 0.15f;
    bool Grounded = true;
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.5f;
    int GroundLayers = 0; // authored mask
    engine::Ref<engine::GameObject> CameraTarget;
    float TopClamp = 90;
    float BottomClamp = -90;
    float speedBoosterDuration = 10;
    float shieldImmuneDuration = 5;
    float morphDetectionRange = 2; // no operation reads it
    int morphLayer = 0;            // no operation reads it
    float kickRange = 2;
    float kickForce = 10;
    int allyLayer = 0;                // authored mask
    float kickForceMultiplier = 1.5f; // no booster applies it
    float shakeDuration = 1;
    float shakeAmplitude = 2;
    float shakeFrequency = 3;
    engine::Ref<CartonBox> cartonBox;
    float _cameraTargetPitch = 0;
    engine::Ref<engine::VirtualCamera> firstPersonCamera;
    engine::Ref<engine::Animator> _animator;
    float _speed = 0;
    float _verticalVelocity = 0;
    float _terminalVelocity = 53;
    bool _isDead = false;
    float _jumpTimeoutDelta = 0, _fallTimeoutDelta = 0;
    BoosterType _currentBooster{};
    float _speedBoosterTimer = 0;
    bool _hasShield = false;
    int _boxBoosterCount = 0;
    engine::Ref<engine::GameObject> _lastMonster;
    float _shakeTimer = 0;
    engine::Ref<PushableObject> _nearestPushableObject;
    bool _isNearPushableObject = false;
    engine::Ref<HideObject> _nearestHideObject;
    bool _isNearMorphObject = false;
    engine::Ref<engine::GameObject> ShieldEffect;
    engine::Ref<engine::GameObject> sfxstep;
    engine::Ref<engine::PlayerInput> _playerInput;
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<TalvenorInputs> _input;
    static constexpr float _threshold = 0.01f;
    engine::Ref<shell::FloatingJoystick> joystick;
    bool _isSpeedBoostActive = false;

    // The shield's two causes.
    float _shieldBoosterTimer = 0; // seconds of shield booster left
    bool _hiddenShield = false;    // shielded by hiding

    // The walking speed's rounding: three decimals, halves to the even neighbour.
    static float RoundSpeed(float v);

    BoosterType CurrentBooster() const { return _currentBooster; }
    bool IsCurrentDeviceMouse() const;

    void PlayerSetinfo();
    void Die(engine::GameObject* monster);
    void ActivateSpeedBoost();
    void ActivateCartonBox();
    void ExitHide();
    void PickUpBooster(BoosterType boosterType);
    void StartDeathCameraShake() { _shakeTimer = shakeDuration; }
    void ResetVerticalVelocity() { _verticalVelocity = -2; }
    bool IsHiding() const;
    bool HasBoxBooster() const { return _boxBoosterCount > 0; }
    int GetBoxBoosterCount() const { return _boxBoosterCount; }
    bool IsSpeedBoostActive() const { return _isSpeedBoostActive; }
    bool IsDead() const { return _isDead; }
    // The morph object the player is in (furniture or the box), or null.
    IMorphable* ActiveMorphObject() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void RefreshShield();
    void SetActiveMorph(IMorphable* morph);
    void DeathShake(float dt);
    void HandleMorphInput();
    void HandlePushInput();
    void JumpAndGravity(float dt);
    void GroundedCheck();
    void Move(float dt);
    void HandleBoosters(float dt);
    void HandleKick();
    void Kick();
    void CameraRotation(float dt);
    void ClearInputs();
    void SetAnimBool(const char* name, bool value);
    engine::IEnumerator DelayAnim(engine::Ref<engine::Behaviour> morph);
    engine::IEnumerator ResetKickAnimation(float delay);
    engine::IEnumerator DieWithDelay(engine::Ref<engine::GameObject> monster);

    // The morph object the player is in: furniture or the carton box (both behaviours).
    engine::Ref<engine::Behaviour> _activeMorphObject;
    // Per-frame lines are written only when their text changes.
    std::optional<engine::Vector2> lastKeyboardLine_, lastJoystickLine_;
    bool lastNoInputLine_ = false;
    std::optional<float> lastBoostLine_;
};

} // namespace chase::Talvenor
