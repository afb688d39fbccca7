/*
 * Passes the boss's actions on to an Animator as named parameters, and does nothing while no
 * animator is set.
 */
#include "modes/Toilet_war/BotTw/AIBoss/TWBossAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Toilet_war {

void TWBossAnimator::Awake() {
    // An animator assigned beforehand is kept; the search runs only when there is none.
    if (!animator) animator = GetComponentInChildren<engine::Animator>();
}

void TWBossAnimator::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void TWBossAnimator::SetIdle() {
    Trigger("Idle");
}
void TWBossAnimator::SetMove() {
    Trigger("Move");
}
void TWBossAnimator::Attack() {
    Trigger("Attack");
}
void TWBossAnimator::SetDie() {
    Trigger("Die");
}
void TWBossAnimator::SetAttack(bool isAttack) {
    if (animator) animator->SetBool("is_attack", isAttack);
}

} // namespace Toilet_war
