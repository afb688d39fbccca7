/*
 * Holds the boss until the match is Playing, then sends it to Move, at once with a target or after
 * TimeIdle seconds without one.
 */
#include "modes/Toilet_war/BotTw/AIBoss/TWBossIdleAction.h"

#include "modes/Toilet_war/BotTw/AIBoss/TWBossAnimator.h"
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"
#include "modes/Toilet_war/ToiletWarController.h"

#include "shell/ai/AIBehaviour.h"

namespace Toilet_war {

void TWBossIdleAction::OnEnter() {
    boss->stateEnemy = StateEnemy::Idle;
    if (boss->animator) boss->animator->SetIdle();
    boss->RefreshAgent();
    // Starts the wait afresh, so time from an earlier visit does not shorten this one.
    realTimeIdle = 0;
    controller = ToiletWarController::Instance();
}

void TWBossIdleAction::OnUpdate(float dt) {
    // Outside play the timer stands still, so the wait counts playing time only.
    if (!controller || controller->toiletWarState != shell::ToiletWarState::Playing) return;
    if (TWIAttackTarget* target = boss->targetEnemy.get()) {
        boss->Face(target->GetTransform()->position());
        behaviour->ChangeState(shell::AiState::Move);
    }
    realTimeIdle += dt;
    if (realTimeIdle >= TimeIdle) behaviour->ChangeState(shell::AiState::Move);
    // Tested last, so a dead boss asks for Die after any request for Move.
    if (boss->IsDie()) behaviour->ChangeState(shell::AiState::Die);
}

} // namespace Toilet_war
