/*
 * Passes a camera man's movement flag and one-off triggers to its animator; without an animator
 * the calls do nothing.
 */
#include "modes/Toilet_war/CameraManTw/TwCameraManAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Toilet_war {

void TwCameraManAnimator::Awake() {
    // An animator already assigned is kept; otherwise one is looked for on this object and its
    // children.
    if (!animator) animator = GetComponentInChildren<engine::Animator>();
}

void TwCameraManAnimator::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void TwCameraManAnimator::SetMove(bool isMove) {
    if (animator) animator->SetBool("IsMove", isMove);
}
void TwCameraManAnimator::SetIdle() {
    Trigger("Idle");
}
void TwCameraManAnimator::SetDie() {
    Trigger("Die");
}
void TwCameraManAnimator::SetAttack() {
    Trigger("Attack");
}
void TwCameraManAnimator::SetWin() {
    Trigger("Win");
}

} // namespace Toilet_war
