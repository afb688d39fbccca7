/*
 * Moves the player's body each tick from the stick, the surroundings and the boosters. The ground
 * and ladder probes run first because steering and jumping depend on their results; Steer then
 * writes the velocity, and a jump or flight replaces its vertical part. The state is kept on
 * Player and shared with the booster, jetpack and health code, which can block movement, switch
 * the joystick off or change the speed. A jump switches the ground probe off briefly, so it can
 * leave the ground before landing is tested.
 */
#include "shell/player/PlayerMove.h"

#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerBooster.h"
#include "shell/player/PlayerJetpack.h"
#include "shell/player/PlayerSfx.h"
#include "shell/manager/ModeLinks.h"
#include "shell/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace shell::Fennick_reskin {
namespace {

// Called each tick, so the object is touched only when its state really changes.
void SetActiveIfChanged(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

} // namespace

void PlayerMove::Awake() {
    if (!player) player = GetComponent<Player>();
}

void PlayerMove::Start() {
    if (player) player->isGrounded = false;
    player_trans = transform();
    if (engine::Camera* cam = engine::Camera::main()) came_trans = cam->transform();
    useJoystick = true;
}

engine::Vector3 PlayerMove::BodyVelocity() const {
    return player && player->rb ? player->rb->velocity() : engine::Vec3::zero;
}

void PlayerMove::SetBodyVelocity(const engine::Vector3& value) {
    if (player && player->rb) player->rb->SetVelocity(value);
}

void PlayerMove::OnTickableUpdated(float /*dt*/) {
    if (!player) return;
    if (player->isCannotMove) {
        SetActiveIfChanged(sfxstep, false);
    } else {
        if (isCheckGround) CheckGround();
        CheckLadder();
        if (useJoystick) Steer();
        if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Jump();
        // Computed after Steer, so steering works with the previous tick's answer. Without a probe
        // transform the way counts as free.
        isObtacleFont = trigger && engine::Physics::CheckBox(trigger->position(), {0.1f, 0.5f, 0.1f},
                                                             engine::Quat::identity, forwardLayer);
        Fly();
        const bool jetpack = player->playerJetpack && player->playerJetpack->IsUseJetpack;
        if (player->playerAnimator) player->playerAnimator->Fly(jetpack);
        if (PlayerSfxOn()) SetActiveIfChanged(sfxstep, player->isMove);
    }
    // Outside the branch, so the flight sound still follows isFlying when movement is blocked.
    SetActiveIfChanged(sfxfly, player->isFlying);
}

// The sphere reaches a sixth of the radius below the transform's position. With the fallback
// radius of 0.35 its centre is 0.175 up and its size about 0.233, so it finds ground up to about
// 0.058 below. Landing gives all jumps back.
void PlayerMove::CheckGround() {
    const float radius = collider ? collider->radius() : 0.35f;
    const engine::Vector3 centre = transform()->position() + engine::Vector3(0, radius / 2, 0);
    player->isGrounded = engine::Physics::CheckSphere(centre, radius / 1.5f, groundLayer);
    if (player->isGrounded) {
        player->isJump = false;
        player->jumpCount = 0;
    }
}

void PlayerMove::CheckLadder() {
    const bool ladder =
        engine::Physics::Raycast(transform()->position(), transform()->forward(), 0.6f, ladderLayer);
    player->stateMove = ladder ? StateMove::ladder : StateMove::move;
    const bool jetpack = player->playerBooster && player->playerBooster->BoosterUse(BoosterType::jetpack);
    const bool wings = ModeLinks::RezuvHaven().IsUseWing();
    // Any one of jetpack, wings or ladder is enough to switch gravity off. It is set again each
    // tick, so a change made elsewhere lasts only as long as it agrees with this rule.
    if (player->rb) player->rb->SetUseGravity(!jetpack && !wings && !ladder);
    // Runs before Steer, so dir still holds the direction from the last steering.
    if (player->playerAnimator)
        player->playerAnimator->SetRunState(static_cast<float>(player->stateMove), dir.x);
}

void PlayerMove::Steer() {
    const engine::Vector2 stick = player->Joystick ? player->Joystick->Direction() : engine::Vector2(0, 0);
    v = stick.y;
    h = stick.x;
    dir = {h, 0, v};
    if (!came_trans) {
        if (engine::Camera* cam = engine::Camera::main()) came_trans = cam->transform();
    }
    // Without a camera the stick steers along the world axes.
    if (came_trans) dir = came_trans->TransformDirection(dir);
    // The camera's tilt would otherwise leave a vertical part in the direction and pitch the
    // character.
    dir.y = 0;
    player->isMove = engine::Magnitude(dir) > 0;

    // Full speed along the forward from before this frame's turn, whatever the deflection.
    const engine::Vector3 forward = transform()->forward();
    // A forward of almost no length is replaced by zero rather than normalized.
    const engine::Vector3 along =
        engine::Magnitude(forward) < 0.00001f ? engine::Vec3::zero : engine::Normalized(forward);
    const engine::Vector3 body = BodyVelocity();
    velocity = along * (player->isMove ? player->playerConfig.speed : 0.f);
    // The body's vertical speed is carried over, or steering would cancel falls and jumps.
    velocity.y = body.y;
    // Turning is skipped at rest because a zero direction gives no heading to look along.
    if (player->isMove)
        transform()->SetRotation(engine::Slerp(transform()->rotation(), engine::LookRotation(dir), 10));

    if (player->stateMove == StateMove::ladder) {
        player->isJump = false;
        player->jumpCount = 0;
        // Only up, whichever way the stick points.
        velocity = dir.z != 0 ? engine::Vector3(0, player->playerConfig.climbSpeed, 0) : engine::Vec3::zero;
        SetBodyVelocity(velocity);
    } else if (!player->isMove) {
        // Zero sideways speed with the vertical kept: the player stops at once but still falls.
        SetBodyVelocity(velocity);
    } else if (StairStep()) {
        SetBodyVelocity({0, body.y, 0});
    } else if (!isObtacleFont) {
        // With an obstacle in front nothing is written and the body keeps the velocity it has.
        SetBodyVelocity(velocity);
    }
    if (player->playerAnimator) {
        player->playerAnimator->Moving(player->isMove);
        player->playerAnimator->Jump(player->isJump);
    }
}

bool PlayerMove::StairStep() {
    const engine::Vector3 forward = transform()->forward();
    const engine::Vector3 lower = transform()->position() + engine::Vector3(0, 0.1f, 0);
    const engine::Vector3 upper = lower + engine::Vector3(0, player->playerConfig.stepHeight, 0);
    const bool lowerHit = engine::Physics::Raycast(lower, forward, 0.7f, stairLayer);
    const bool upperHit = engine::Physics::Raycast(upper, forward, 0.7f, stairLayer);
    if (lowerHit && !upperHit && player->rb)
        player->rb->SetPosition(player->rb->position() +
                                engine::Vector3(0, player->playerConfig.stepSmooth, 0));
    return upperHit;
}

void PlayerMove::Fly() {
    if (player->isFlying || player->isWind) {
        const float flySpeed = player->playerConfig.flySpeed;
        if (engine::Physics::Raycast(transform()->position(), transform()->forward(), 0.4f, forwardLayer)) {
            // Close to a wall the sideways speed is dropped, so the player rises along it instead
            // of pushing into it.
            SetBodyVelocity({0, flySpeed, 0});
        } else {
            engine::Vector3 body = BodyVelocity();
            body.y = flySpeed;
            SetBodyVelocity(body);
        }
        if (player->playerAnimator) player->playerAnimator->Fly(true);
    } else if (player->isGrounded && player->playerAnimator) {
        player->playerAnimator->Fly(false);
    }
}

void PlayerMove::Jump() {
    if (!player) return;
    const bool jetpack = player->playerBooster && player->playerBooster->BoosterUse(BoosterType::jetpack);
    if (jetpack || player->isDie || player->stateMove == StateMove::ladder) return;
    // In the air a Single jumper is refused. A Double jumper has a count of 1 after the first jump
    // and may go again; the count is then 2 and a third try is refused until landing or a ladder
    // clears it.
    if (player->isJump) {
        if (player->jumpState == JumpState::Single) return;
        if (player->jumpCount > 1) return;
    }
    player->isGrounded = false;
    player->isJump = true;
    ++player->jumpCount;
    isCheckGround = false;
    // The first ground test must not cancel the jump at once.
    engine::Tweens::DelayedCall(0.1f, [this] { isCheckGround = true; }).SetLink(this);
    if (player->playerAnimator) player->playerAnimator->JumpTrigger();
    Launch(2);
    PlayPlayerSfx(SoundName::SfxJump);
}

void PlayerMove::Launch(float factor) {
    if (!player) return;
    engine::Vector3 body = BodyVelocity();
    // The take-off speed for a wanted height: with factor 2 the jump force is the height reached.
    // A force of 2 under gravity 9.81 gives the root of 39.24, about 6.26, which rises 2 units.
    // The old vertical speed is replaced, so a second jump during a fall is as strong as the
    // first.
    body.y = std::sqrt(player->playerConfig.jumpForce * factor * std::abs(engine::Physics::gravity().y));
    SetBodyVelocity(body);
}

// Raises the current speed by a percentage, so calls compound: at 50 percent, 6 becomes 9 and then
// 13.5. Nothing here undoes it; PlayerBooster::Off reloads the configured speed instead.
void PlayerMove::ChangeSpeed() {
    if (player) player->playerConfig.speed += player->playerConfig.speed * _percentSpeedUp / 100.f;
}

} // namespace shell::Fennick_reskin
