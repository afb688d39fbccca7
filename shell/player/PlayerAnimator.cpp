/*
 * Turns the player's actions into parameters, triggers and layer weights of the current outfit's
 * animator. Start takes that animator from the outfit and listens for replacements, so later calls
 * reach the model being worn. Until an animator is known the animation calls do nothing, while the
 * box and ladder props still switch.
 */
#include "shell/player/PlayerAnimator.h"

#include "shell/manager/ModeLinks.h"
#include "shell/player/AnimatorParameters.h"
#include "shell/player/PlayerOutFit.h"

#include "engine/core/GameObject.h"

namespace shell::Fennick_reskin {

void PlayerAnimator::Start() {
    if (!outFit) return;
    animator = outFit->animatorCur;
    outFit->onChangeAnimator.AddListener(this, [this](engine::Animator* next) { Follow(next); });
}

void PlayerAnimator::SetIDle() {
    if (animator) animator->SetTrigger(AnimatorParameters::IDLE);
}

void PlayerAnimator::Moving(bool isMove) {
    if (animator) animator->SetBool(AnimatorParameters::IS_MOVE, isMove);
}

void PlayerAnimator::Jump(bool isJump) {
    if (animator) animator->SetBool(AnimatorParameters::IS_JUMP, isJump);
}

void PlayerAnimator::JumpTrigger() {
    if (animator) animator->SetTrigger(AnimatorParameters::IS_JUMP);
}

void PlayerAnimator::SetRunState(float state, float speed) {
    if (!animator) return;
    // Freezes the pose when a run state above 0 has no speed, as when hanging still on a ladder
    // (state 1, speed 0). State 0 keeps playing at speed 1, so standing still is animated.
    animator->speed = state > 0 && speed == 0 ? 0.f : 1.f;
    animator->SetBool(AnimatorParameters::IS_LADDER, state == 1);
    animator->SetFloat(AnimatorParameters::RUN_STATE, state);
}

void PlayerAnimator::Fly(bool isFly) {
    if (animator) animator->SetBool(AnimatorParameters::IS_FLY, isFly);
}

void PlayerAnimator::Die() {
    if (animator) animator->SetTrigger(AnimatorParameters::DEAD);
}

void PlayerAnimator::Attack() {
    if (animator) animator->SetTrigger(AnimatorParameters::IS_ATTACK);
}

void PlayerAnimator::SetWin(bool win) {
    if (animator) animator->SetBool(AnimatorParameters::WIN, win);
}

void PlayerAnimator::OnWin() {
    if (animator) animator->SetTrigger(AnimatorParameters::WIN);
}

void PlayerAnimator::Basketball(bool hasBall) {
    if (animator) animator->SetBool(AnimatorParameters::IS_BASKETBALL_2, hasBall);
}

void PlayerAnimator::SetHiding(bool hiding) {
    if (animator) animator->SetBool(AnimatorParameters::IS_HIDING, hiding);
}

void PlayerAnimator::Stunned() {
    if (animator) animator->SetTrigger(AnimatorParameters::Stun);
}

void PlayerAnimator::PlayerStun(bool /*isStun*/) {
    Stunned();
}

void PlayerAnimator::ResetStunned() {
    // Drops a stun trigger that is still pending, so that it cannot fire late.
    if (animator) animator->ResetTrigger(AnimatorParameters::Stun);
}

void PlayerAnimator::Carry(CarryItemType type) {
    if (box) box->SetActive(type == CarryItemType::Box);
    // The weight is the enum's own number, so renumbering CarryItemType changes how strongly the
    // carry layer shows.
    if (animator) animator->SetLayerWeight(AnimatorParameters::kCarryLayer, static_cast<float>(type));
}

void PlayerAnimator::SetLadder(bool show) {
    if (ladder) ladder->SetActive(show);
}

void PlayerAnimator::SetBazoka(WeaponType weapon) {
    // Both bazooka kinds share one layer; any other weapon sets its weight back to 0.
    const bool bazooka = weapon == WeaponType::BazookaFruit || weapon == WeaponType::BazookaRoket;
    if (animator) animator->SetLayerWeight(AnimatorParameters::kBazookaLayer, bazooka ? 1.f : 0.f);
}

void PlayerAnimator::HideAndSeekAttack() {
    // The attack fill is requested even when there is no animator to play the blow.
    ModeLinks::HideAndSeek().ShowSeekerAttackFill();
    if (!animator) return;
    // Raised before the trigger, so the blow starts on a layer that already has weight.
    animator->SetLayerWeight(AnimatorParameters::kHammerLayer, 1);
    animator->SetTrigger(AnimatorParameters::IS_ATTACK);
}

} // namespace shell::Fennick_reskin
