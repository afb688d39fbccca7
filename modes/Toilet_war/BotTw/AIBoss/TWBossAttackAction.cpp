/*
 * Runs the attack state as a cycle of blow, wait and next blow. Each update hands the current
 * target to ToiletAttack, which strikes only while isAttack is false. The boss reports the end of
 * the blow through a callback, which starts the cooldown that clears isAttack.
 */
#include "modes/Toilet_war/BotTw/AIBoss/TWBossAttackAction.h"

#include "modes/Toilet_war/BotTw/AIBoss/TWBossAnimator.h"
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"

#include "shell/ai/AIBehaviour.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Toilet_war {

void TWBossAttackAction::OnEnter() {
    boss->stateEnemy = StateEnemy::Attack;
    boss->RefreshAgent();
    isAttack = false;
    // The blow's own time comes on top: a melee cycle lasts 0.3 + 3 = 3.3 s, a fireball cycle 1 +
    // 5 = 6 s.
    delayAtk = boss->attackType == ToiletAttackType::FireBall ? 5.f : 3.f;
}

void TWBossAttackAction::OnUpdate(float /*dt*/) {
    ToiletAttack(boss->targetEnemy.get());
    if (boss->Hp <= 0) behaviour->ChangeState(shell::AiState::Die);
}

void TWBossAttackAction::OnExit() {
    isAttack = false;
    // A cooldown left running could clear isAttack during a later visit to this state.
    cooldown_.Kill();
}

void TWBossAttackAction::ToiletAttack(shell::TWIAttackTarget* target) {
    if (!target) {
        behaviour->ChangeState(shell::AiState::Idle);
        return;
    }
    if (isAttack) return;
    const engine::Vector3 at = target->GetTransform()->position();
    const engine::Vector3 self = boss->transform()->position();
    // At the same spot there is no direction to look along, so the turn is skipped.
    if (engine::Distance(at, self) > 1e-5f)
        engine::TweenRotateQuaternion(boss->transform(), engine::LookRotation(at - self), 0.3f).SetLink(boss);
    if (boss->animator) boss->animator->Attack();
    isAttack = true;
    boss->Attack([this] {
        cooldown_ = engine::Tweens::DelayedCall(delayAtk, [this] { isAttack = false; }).SetLink(boss);
    });
}

} // namespace Toilet_war
