/*
 * Turns the input flags into the chase player's movement, jumps, kicks, pushes and hiding, and
 * keeps its shield, boosters and death. Trigger contacts remember the hiding place or block in
 * reach, and a later Update uses it when the matching flag is set. Hiding in a place or in the
 * carton box shares _activeMorphObject and gives the shield a second cause beside the booster.
 * Death runs as a coroutine that ends with the lose panel, and meanwhile Update only shakes the
 * camera. PlayerSetinfo returns this state to its start values.
 */
#include "modes/chase/player/FirstPersonController.h"

#include "modes/chase/ChaseHud.h"
#include "modes/chase/ChaseText.h"
#include "modes/chase/bots/kickable.h"
#include "modes/chase/monsters/MonsterController.h"
#include "modes/chase/props/CartonBox.h"
#include "modes/chase/props/HideObject.h"
#include "modes/chase/props/PushableObject.h"

#include "shell/datas/BuildConstants.h"
#include "shell/game_event/PlayerExitEvent.h"
#include "shell/game_event/PlayerHideEvent.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/UIManager.h"

#include "framework/core/EventManager.h"
#include "framework/core/WaitUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace chase::Talvenor {
namespace {
namespace Tags = shell::BuildConstants::Tags;
using text::Vec;

// Multiplies MoveSpeed during a boost: a speed of 4 becomes 10.
constexpr float kSpeedBoostFactor = 2.5f;
constexpr float kKickAnimSeconds = 0.7f;
constexpr float kKillerTurnRate = 5;

// Wraps once by a full turn and then clamps: with limits -90 and 90, 370 becomes 10 and -365
// becomes -5. Exactly 360 is not wrapped and ends at the upper limit.
float ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

// The cast goes sideways from the component to an interface it may also implement, so it gives
// null for a component that can't be hidden in.
IMorphable* AsMorph(engine::Behaviour* b) {
    return b ? dynamic_cast<IMorphable*>(b) : nullptr;
}
} // namespace

// The default rounding mode rounds halves to even.
float FirstPersonController::RoundSpeed(float v) {
    // Keeps three decimals, so 2.71828 becomes 2.718. Working in double keeps the multiplication
    // from adding float error.
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * 1000.0) / 1000.0);
}

// Without a PlayerInput the answer is false, and look input is then scaled by the frame time.
bool FirstPersonController::IsCurrentDeviceMouse() const {
    return _playerInput && _playerInput->currentControlScheme() == "KeyboardMouse";
}

IMorphable* FirstPersonController::ActiveMorphObject() const {
    return AsMorph(_activeMorphObject.get());
}

// Holding an object is not enough; it must also report that it is in use.
bool FirstPersonController::IsHiding() const {
    const IMorphable* m = ActiveMorphObject();
    return m && m->IsMorphing();
}

// Derives the shield from its two causes, and has to be called after either one changes. If the
// booster runs out while the player hides, the result stays true.
void FirstPersonController::RefreshShield() {
    _hasShield = _shieldBoosterTimer > 0 || _hiddenShield;
}

// Stores the component behind the interface, which AsMorph turns back into an IMorphable when it
// is needed. Null clears the field.
void FirstPersonController::SetActiveMorph(IMorphable* morph) {
    _activeMorphObject = morph ? dynamic_cast<engine::Behaviour*>(morph) : nullptr;
}

void FirstPersonController::Awake() {
    if (!_controller) _controller = GetComponent<engine::CharacterController>();
}

void FirstPersonController::Start() {
    _input = GetComponent<TalvenorInputs>();
    _playerInput = GetComponent<engine::PlayerInput>();
    _jumpTimeoutDelta = JumpTimeout;
    _fallTimeoutDelta = FallTimeout;
    if (ShieldEffect) ShieldEffect->SetActive(false);
    if (cartonBox) cartonBox->gameObject()->SetActive(false);
    if (const auto ui = shell::UIManager::Instance()) joystick = ui->floatingJoystick;
}

// Hiding and pushing come before the hiding check, so a hidden player can still leave, and one who
// hides in this frame no longer moves in it. Jumping comes before Move, which applies the vertical
// speed computed there.
void FirstPersonController::Update() {
    const float dt = engine::Time::deltaTime();
    // Counted before the death check, so a booster also runs out after death. The effect goes off
    // with it, while the shield itself may last through hiding.
    if (_shieldBoosterTimer > 0) {
        _shieldBoosterTimer -= dt;
        if (_shieldBoosterTimer <= 0) {
            _shieldBoosterTimer = 0;
            if (ShieldEffect) ShieldEffect->SetActive(false);
            RefreshShield();
        }
    }
    if (_isDead) {
        DeathShake(dt);
        return;
    }
    if (!_input) return;
    // Logs only when the value changes, not on every frame. The reset in the other branch makes
    // the first value after a device change count as new.
    if (IsCurrentDeviceMouse()) {
        if (lastKeyboardLine_ != _input->move) engine::Debug::Log("Keyboard Input: {0}", Vec(_input->move));
        lastKeyboardLine_ = _input->move;
    } else {
        lastKeyboardLine_.reset();
    }
    // An existing joystick replaces the move input on every frame, also when it rests at zero.
    if (joystick) {
        _input->move = joystick->Direction();
        if (lastJoystickLine_ != _input->move) engine::Debug::Log("Joystick Input: {0}", Vec(_input->move));
        lastJoystickLine_ = _input->move;
    }
    HandleMorphInput();
    HandlePushInput();
    if (IsHiding()) return;
    JumpAndGravity(dt);
    GroundedCheck();
    Move(dt);
    HandleBoosters(dt);
    HandleKick();
}

// Fades the camera noise in a straight line to nothing. With a duration of 1 and 0.25 left, t is
// 0.75 and the amplitude a quarter of shakeAmplitude.
void FirstPersonController::DeathShake(float dt) {
    engine::CameraNoise* noise = firstPersonCamera ? firstPersonCamera->GetNoise() : nullptr;
    // A duration of 0 fails this test, so the division below is not reached with it.
    if (_shakeTimer > 0) {
        _shakeTimer -= dt;
        // The last step can take the timer below zero; the clamp then keeps t at 1 and the
        // amplitude from turning negative.
        const float t = std::clamp(1 - _shakeTimer / shakeDuration, 0.f, 1.f);
        if (noise) {
            noise->amplitudeGain = shakeAmplitude * (1 - t);
            noise->frequencyGain = shakeFrequency;
        }
    } else if (noise) {
        noise->amplitudeGain = noise->frequencyGain = 0;
    }
}

// Enters the remembered hiding place or leaves the active one. The return after entering keeps
// both from happening in the same frame.
void FirstPersonController::HandleMorphInput() {
    if (_input->morph && _nearestHideObject && !_nearestHideObject->IsMorphing()) {
        HideObject* place = _nearestHideObject.get();
        place->Interact(gameObject(), this, true);
        SetActiveMorph(place);
        _hiddenShield = true;
        RefreshShield();
        // The flag is consumed here, as it would otherwise hide the player again after leaving.
        _input->morph = false;
        SetAnimBool("IsRunning", false);
        StartCoroutine(DelayAnim(engine::Ref<engine::Behaviour>(place)));
        return;
    }
    IMorphable* active = ActiveMorphObject();
    if (_input->exitMorph && active && active->IsMorphing()) {
        // Copied before the field is cleared, because the closing animation still needs the
        // object.
        engine::Ref<engine::Behaviour> left = _activeMorphObject;
        active->Interact(gameObject(), this, false);
        _activeMorphObject = nullptr;
        _input->exitMorph = false;
        _hiddenShield = false;
        RefreshShield();
        StartCoroutine(DelayAnim(left));
    }
}

// The push flag is consumed only when a block is in reach.
void FirstPersonController::HandlePushInput() {
    if (_nearestPushableObject && _input->push) {
        _nearestPushableObject->Push();
        _input->push = false;
    }
}

// Works with the Grounded value of the previous frame, since the check runs after it.
void FirstPersonController::JumpAndGravity(float dt) {
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        // A small downward speed holds the player to the ground and stops the fall speed from
        // building up while standing.
        if (_verticalVelocity < 0) _verticalVelocity = -2;
        // A held jump repeats after each landing: the flag is cleared only in the air.
        if (_input->jump && _jumpTimeoutDelta <= 0) _verticalVelocity = std::sqrt(JumpHeight * -2 * Gravity);
        if (_jumpTimeoutDelta >= 0) _jumpTimeoutDelta -= dt;
    } else {
        // The jump delay starts over in the air and runs down only on the ground, so it is a pause
        // after landing.
        _jumpTimeoutDelta = JumpTimeout;
        if (_fallTimeoutDelta >= 0) _fallTimeoutDelta -= dt;
        _input->jump = false;
    }
    // This dt turns acceleration into speed; the dt in Move turns speed into distance.
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * dt;
}

// Tests a sphere shifted down by GroundedOffset. Triggers are ignored, as the zone of a hiding
// place would otherwise count as floor.
void FirstPersonController::GroundedCheck() {
    const engine::Vector3 p = transform()->position();
    Grounded = engine::Physics::CheckSphere({p.x, p.y - GroundedOffset, p.z}, GroundedRadius, GroundLayers,
                                            engine::QueryTriggerInteraction::Ignore);
}

// Eases the speed toward its target and moves the controller by the horizontal and vertical parts
// together.
void FirstPersonController::Move(float dt) {
    const bool hasInput = _input->move != engine::Vector2(0, 0);
    float targetSpeed = MoveSpeed;
    if (_isSpeedBoostActive && _speedBoosterTimer > 0) {
        targetSpeed = MoveSpeed * kSpeedBoostFactor;
        if (lastBoostLine_ != targetSpeed)
            engine::Debug::Log("Speed boost applied. MoveSpeed: {0}, TargetSpeed: {1}", MoveSpeed,
                               targetSpeed);
        lastBoostLine_ = targetSpeed;
    } else {
        lastBoostLine_.reset();
    }
    if (!hasInput) {
        targetSpeed = 0;
        if (!lastNoInputLine_) engine::Debug::Log("No movement input, targetSpeed set to 0");
    }
    lastNoInputLine_ = !hasInput;

    engine::Vector3 v = _controller ? _controller->velocity() : engine::Vector3(0, 0, 0);
    // Measured without the vertical part, so that falling does not count as running speed.
    const float currentSpeed = engine::Magnitude({v.x, 0, v.z});
    const float inputMagnitude = _input->analogMovement ? glm::length(_input->move) : 1.f;
    // Within 0.1 the target speed is taken as it is, which ends the easing. Otherwise a share of
    // the gap is added: from 0 to 4 with dt 0.02 and a change rate of 10 the share is 0.2, giving
    // 0.8. The clamp to 1 prevents overshoot on a long frame.
    if (currentSpeed < targetSpeed - 0.1f || currentSpeed > targetSpeed + 0.1f)
        _speed = RoundSpeed(currentSpeed + (targetSpeed * inputMagnitude - currentSpeed) *
                                               std::clamp(dt * SpeedChangeRate, 0.f, 1.f));
    else
        _speed = targetSpeed;

    // Stays zero without input, so the player stops sideways at once even while _speed is still
    // easing down.
    engine::Vector3 direction{0, 0, 0};
    if (hasInput)
        direction = engine::Normalized(transform()->right() * _input->move.x +
                                       transform()->forward() * _input->move.y);
    // DieWithDelay disables the controller, so it is not moved in that state.
    if (_controller && _controller->enabled())
        _controller->Move(direction * (_speed * dt) + engine::Vector3(0, _verticalVelocity, 0) * dt);

    if (_animator) {
        const bool running = hasInput && Grounded;
        SetAnimBool("IsRunning", running);
        // The step sound object is switched only when its state differs from running, not on every
        // frame.
        const auto audio = shell::AudioManager::Instance();
        if (sfxstep && audio && audio->IsSfxOn() && sfxstep->activeSelf() != running)
            sfxstep->SetActive(running);
    }
}

void FirstPersonController::HandleBoosters(float dt) {
    if (_speedBoosterTimer > 0) {
        _speedBoosterTimer -= dt;
        // Clearing the flag is enough to end the boost, since Move asks for both the flag and a
        // positive timer.
        if (_speedBoosterTimer <= 0) _isSpeedBoostActive = false;
    }
}

void FirstPersonController::HandleKick() {
    if (!_input->kick) return;
    Kick();
    _input->kick = false;
}

// Kicks what lies within kickRange of a point half a unit above the player's position. The buffer
// limits one kick to 32 colliders.
void FirstPersonController::Kick() {
    if (_animator) {
        SetAnimBool("IsKick", true);
        StartCoroutine(ResetKickAnimation(kKickAnimSeconds));
    }
    std::array<engine::Collider*, 32> hits{};
    const int n = engine::Physics::OverlapSphereNonAlloc(
        transform()->position() + engine::Vector3(0, 0.5f, 0), kickRange, hits, allyLayer);
    for (int i = 0; i < n; ++i) {
        // Looked up on the collider's own object, so a kickable on a parent is not found.
        auto* target = hits[i]->gameObject()->GetComponent<kickable>();
        if (!target) continue;
        target->Kick(transform()->forward(), kickForce);
        engine::Debug::Log("Player kicked AI {0} with force {1}", hits[i]->gameObject()->name, kickForce);
    }
}

// A dead player's view turns to the monster that caught it, a living one follows the look input,
// and a hidden one keeps still.
void FirstPersonController::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (_isDead && _lastMonster && CameraTarget) {
        engine::Transform* eye = CameraTarget->transform();
        engine::Vector3 d = engine::Normalized(_lastMonster->transform()->position() - eye->position());
        // Without the height the view turns level. A monster straight above or below leaves no
        // direction, and the view stays as it is.
        d.y = 0;
        if (d == engine::Vector3(0, 0, 0)) return;
        eye->SetRotation(engine::Slerp(eye->rotation(), engine::LookRotation(d), dt * kKillerTurnRate));
        return;
    }
    if (!_isDead && !IsHiding()) CameraRotation(dt);
}

// Pitch turns only the camera target and yaw turns the whole body, so walking follows the view to
// the side but not up or down.
void FirstPersonController::CameraRotation(float dt) {
    if (!_input || glm::dot(_input->look, _input->look) < _threshold) return;
    // Mouse input is already a distance per frame, while other devices give a rate that has to be
    // scaled by the frame time.
    const float multiplier = IsCurrentDeviceMouse() ? 1.f : dt;
    const float before = _cameraTargetPitch;
    _cameraTargetPitch += _input->look.y * RotationSpeed * multiplier;
    _cameraTargetPitch = ClampAngle(_cameraTargetPitch, BottomClamp, TopClamp);
    float yaw = _input->look.x * RotationSpeed * multiplier;
    // A mostly vertical swipe that reaches a pitch limit does not turn the body.
    const bool atLimit =
        std::abs(_cameraTargetPitch - BottomClamp) < 1e-4f || std::abs(_cameraTargetPitch - TopClamp) < 1e-4f;
    // Holds only for the frame that reaches the limit. With a lower limit of -90 and RotationSpeed
    // 1, a mouse look of (0.03, -2) takes the pitch from -89 to -90 and drops the yaw; in the next
    // frame the pitch no longer changes and the yaw counts again.
    if (_cameraTargetPitch != before && atLimit && std::abs(_input->look.x) <= 0.05f) yaw = 0;
    if (CameraTarget) CameraTarget->transform()->SetLocalRotation(engine::Euler(_cameraTargetPitch, 0, 0));
    transform()->Rotate(engine::Vec3::up, yaw);
}

// A monster is stunned by a shielded player and kills an unshielded one. Hiding places and blocks
// are only remembered here, for the button press that follows.
void FirstPersonController::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag(Tags::Monster)) {
        if (_isDead) return;
        if (_hasShield) {
            if (auto* monster = go->GetComponentInParent<MonsterController>()) monster->Stun();
        } else {
            StartCoroutine(DieWithDelay(engine::Ref<engine::GameObject>(go)));
        }
    } else if (go->CompareTag(Tags::Selectable)) {
        auto* place = go->GetComponentInParent<HideObject>();
        if (!place || !place->CanHide()) return;
        // The place entered last wins, also when two zones overlap.
        _nearestHideObject = place;
        _isNearMorphObject = true;
        if (place->HideImg) place->HideImg->SetActive(true);
        ChaseHud::SetHideButton(true);
    } else if (go->CompareTag(Tags::PushAble)) {
        auto* block = go->GetComponentInParent<PushableObject>();
        if (!block) return;
        _nearestPushableObject = block;
        _isNearPushableObject = true;
        ChaseHud::SetPushButton(true);
    }
}

void FirstPersonController::OnTriggerExit(engine::Collider* other) {
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag(Tags::Selectable)) {
        auto* place = go->GetComponentInParent<HideObject>();
        // Only the remembered place is forgotten: after entering A and then B, leaving A keeps B.
        // A place in use is kept too, so moving the player while hiding does not lose it.
        if (!place || place != _nearestHideObject.get() || place->IsMorphing()) return;
        _nearestHideObject = nullptr;
        _isNearMorphObject = false;
        if (place->HideImg) place->HideImg->SetActive(false);
        ChaseHud::SetHideButton(false);
    } else if (go->CompareTag(Tags::PushAble)) {
        auto* block = go->GetComponentInParent<PushableObject>();
        if (!block || block != _nearestPushableObject.get()) return;
        _nearestPushableObject = nullptr;
        _isNearPushableObject = false;
        ChaseHud::SetPushButton(false);
    }
}

void FirstPersonController::ClearInputs() {
    if (!_input) return;
    _input->move = _input->look = {0, 0};
    _input->jump = _input->sprint = _input->kick = _input->morph = _input->exitMorph = false;
}

void FirstPersonController::SetAnimBool(const char* name, bool value) {
    if (_animator) _animator->SetBool(name, value);
}

// Takes the Ref by value because the coroutine outlives the call that started it, and a reference
// could dangle after the wait.
engine::IEnumerator FirstPersonController::DieWithDelay(engine::Ref<engine::GameObject> monster) {
    // Set first, since it stops Update from handling input and makes the player an invalid target
    // for the monsters.
    _isDead = true;
    _lastMonster = monster;
    _shakeTimer = shakeDuration;
    if (_controller) _controller->SetEnabled(false);
    ClearInputs();
    SetAnimBool("IsRunning", false);
    SetAnimBool("IsKick", false);
    // A hidden player is brought out first, and with that the hiding cause of the shield ends.
    if (IMorphable* morph = ActiveMorphObject(); morph && morph->IsMorphing()) {
        morph->Interact(gameObject(), this, false);
        _activeMorphObject = nullptr;
        _hiddenShield = false;
        RefreshShield();
    }
    co_await framework::WaitUtils::Wait2Secs;
    // The clock is stopped before its value is read for the lose panel.
    ChaseHud::StopTimeCount();
    ChaseHud::HidePanel();
    ChaseHud::ShowLosePanel(ChaseHud::TimeCount());
}

engine::IEnumerator FirstPersonController::DelayAnim(engine::Ref<engine::Behaviour> morph) {
    if (IMorphable* m = AsMorph(morph.get())) m->animOpen();
    co_await framework::WaitUtils::Wait0p2Sec;
    // Looked up anew after the wait, because the object may have been destroyed in the meantime.
    if (IMorphable* m = AsMorph(morph.get())) m->animClose();
}

engine::IEnumerator FirstPersonController::ResetKickAnimation(float delay) {
    co_await engine::WaitForSeconds(delay);
    SetAnimBool("IsKick", false);
}

// Called from the monster's attack. It does not look at the shield, so the caller has to.
void FirstPersonController::Die(engine::GameObject* monster) {
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(DieWithDelay(engine::Ref<engine::GameObject>(monster)));
}

void FirstPersonController::ActivateSpeedBoost() {
    _isSpeedBoostActive = true;
    // Sets the time instead of adding to it, so a second boost restarts the first.
    _speedBoosterTimer = speedBoosterDuration;
}

// Only the shield takes effect on pick-up. A speed boost waits for ActivateSpeedBoost, and boxes
// are counted until ActivateCartonBox uses one.
void FirstPersonController::PickUpBooster(BoosterType boosterType) {
    switch (boosterType) {
    case BoosterType::shield:
        // A new pick-up restarts the booster's time; hiding keeps its own cause.
        engine::Debug::Log("Shield activated, protecting player");
        _currentBooster = BoosterType::none;
        _shieldBoosterTimer = shieldImmuneDuration;
        if (ShieldEffect) ShieldEffect->SetActive(true);
        RefreshShield();
        break;
    case BoosterType::speedUp:
        ChaseHud::ActivateSpeedButton();
        break;
    case BoosterType::Box:
        ++_boxBoosterCount;
        ChaseHud::ActivateBoxButton(_boxBoosterCount);
        break;
    default:
        break;
    }
}

// Uses up one box and hides the player in it. With no box left, or already inside, nothing happens
// and the count stays.
void FirstPersonController::ActivateCartonBox() {
    if (_boxBoosterCount <= 0 || !cartonBox || cartonBox->IsMorphing()) return;
    _currentBooster = BoosterType::Box;
    _hiddenShield = true;
    RefreshShield();
    --_boxBoosterCount;
    // Start, ExitHide and PlayerSetinfo leave the box inactive, so it is switched on before the
    // player goes in.
    if (!cartonBox->gameObject()->activeSelf()) {
        engine::Debug::Log("CartonBox was inactive, activating it");
        cartonBox->gameObject()->SetActive(true);
    }
    cartonBox->Interact(gameObject(), this, true);
    SetActiveMorph(cartonBox.get());
    SetAnimBool("IsRunning", false);
    framework::EventManager::Instance().Raise(shell::PlayerHideEvent{});
    ChaseHud::ActivateBoxButton(_boxBoosterCount);
}

// Leaves whichever hiding place is active, then tells listeners through PlayerExitEvent. If the
// player is not hiding it returns without raising the event.
void FirstPersonController::ExitHide() {
    IMorphable* active = ActiveMorphObject();
    if (!active || !active->IsMorphing()) return;
    engine::Ref<engine::Behaviour> left = _activeMorphObject;
    active->Interact(gameObject(), this, false);
    // The active object is known to exist here, so a match also means that cartonBox is set. Only
    // the box is switched off; a place in the scene stays.
    if (left.get() == static_cast<engine::Behaviour*>(cartonBox.get())) {
        cartonBox->gameObject()->SetActive(false);
        _currentBooster = BoosterType::none;
    }
    // Leaving by any path ends the hiding cause of the shield (a running booster keeps its own).
    _hiddenShield = false;
    RefreshShield();
    StartCoroutine(DelayAnim(left));
    _activeMorphObject = nullptr;
    framework::EventManager::Instance().Raise(shell::PlayerExitEvent{});
}

// Resets the player for a new life: death, boosters, hiding, the objects in reach, animation and
// view.
void FirstPersonController::PlayerSetinfo() {
    _lastMonster = nullptr;
    _isDead = false;
    _shakeTimer = 0;
    if (firstPersonCamera)
        firstPersonCamera->GetNoise()->amplitudeGain = firstPersonCamera->GetNoise()->frequencyGain = 0;
    _currentBooster = BoosterType::none;
    _isSpeedBoostActive = false;
    _speedBoosterTimer = 0;
    _shieldBoosterTimer = 0;
    _hiddenShield = false;
    // Must follow the clearing of both causes above, or _hasShield would keep its old value.
    RefreshShield();
    if (ShieldEffect) ShieldEffect->SetActive(false);
    _nearestHideObject = nullptr;
    _isNearMorphObject = false;
    _activeMorphObject = nullptr;
    _boxBoosterCount = 0;
    if (cartonBox) {
        cartonBox->gameObject()->SetActive(false);
        // A box still holding the player is told to let go, even though its object has just been
        // switched off.
        if (cartonBox->isPlayerInside) cartonBox->Interact(gameObject(), this, false);
    }
    _nearestPushableObject = nullptr;
    _isNearPushableObject = false;
    SetAnimBool("IsRunning", false);
    SetAnimBool("IsKick", false);
    _cameraTargetPitch = 0;
    if (CameraTarget) CameraTarget->transform()->SetLocalRotation(engine::Quat::identity);
    ChaseHud::ActivateBoxButton(0);
}

} // namespace chase::Talvenor
