/*
 * Eases the pedalling speed towards a target and mirrors it onto the animator, with the idle,
 * fast, umbrella and hop flags. StartBike and StopBike work on the same currentSpeed and isIdle:
 * one pulls the speed to its target and clears idle, the other lets it decay and then sets idle.
 * The animator is optional and may be swapped by the outfit's event; the speed and flags are kept
 * here even without one.
 */
#include "modes/BikeMaster/bike/BikeAnimator.h"

#include "shell/player/AnimatorParameters.h"
#include "shell/player/PlayerOutFit.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace TrundleScripts {
namespace {

constexpr int kSpeed = engine::AnimatorHash("Speed");
constexpr int kIsIdle = engine::AnimatorHash("IsIdle");
constexpr int kIsFastPedaling = engine::AnimatorHash("IsFastPedaling");
constexpr int kIsUmbrella = engine::AnimatorHash("IsUmbrella");

} // namespace

void BikeAnimator::OnEnable() {
    if (!outFit) return;
    if (outFit->animatorCur) animator = outFit->animatorCur;
    outFitListener_ =
        outFit->onChangeAnimator.AddListener(this, [this](engine::Animator* a) { OnChangeAnimator(a); });
}

void BikeAnimator::OnDisable() {
    if (outFit && outFitListener_ >= 0) outFit->onChangeAnimator.RemoveListener(outFitListener_);
    outFitListener_ = -1;
}

void BikeAnimator::OnChangeAnimator(engine::Animator* newAnimator) {
    animator = newAnimator;
}

void BikeAnimator::StartBike(float speed) {
    isIdle = false;
    // Closes a fraction of the gap per call: with a 0.02 s frame and smoothingSpeed 5 that is a
    // tenth, so 0 heading for 1 gives 0.1, then 0.19.
    currentSpeed = engine::Mathf::Lerp(currentSpeed, speed, engine::Time::deltaTime() * smoothingSpeed);
    if (!animator) return;
    animator->SetFloat(kSpeed, currentSpeed);
    animator->SetBool(kIsIdle, false);
    animator->SetBool(kIsUmbrella, isUmbrellaFlying);
    // Compares the target, not the eased speed, and writes the flag only when it flips; exactly
    // 0.7 is not fast.
    if ((speed > kFastAbove) != isFastPedaling) {
        isFastPedaling = speed > kFastAbove;
        animator->SetBool(kIsFastPedaling, isFastPedaling);
    }
}

void BikeAnimator::StopBike() {
    currentSpeed = engine::Mathf::Lerp(currentSpeed, 0, 2 * engine::Time::deltaTime() * smoothingSpeed);
    if (animator) animator->SetFloat(kSpeed, currentSpeed);
    // The lerp only approaches zero, so anything under 0.05 is snapped to 0; the idle flags below
    // are then sent once per stop.
    if (currentSpeed >= kIdleBelow) return;
    currentSpeed = 0;
    if (animator) animator->SetFloat(kSpeed, 0);
    if (isIdle) return;
    isIdle = true;
    isFastPedaling = false;
    if (animator) {
        animator->SetBool(kIsIdle, true);
        animator->SetBool(kIsFastPedaling, false);
    }
}

void BikeAnimator::Jump(bool isJumping) {
    if (animator) animator->SetBool(shell::AnimatorParameters::IS_JUMP, isJumping);
}

void BikeAnimator::SetUmbrellaMode(bool isUmbrellaActive) {
    isUmbrellaFlying = isUmbrellaActive;
    // While idle the pose is only remembered; the next StartBike sends it.
    if (!isIdle && animator) animator->SetBool(kIsUmbrella, isUmbrellaActive);
}

} // namespace TrundleScripts
