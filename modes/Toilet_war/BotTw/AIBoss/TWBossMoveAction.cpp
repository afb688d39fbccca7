/*
 * Walks the boss until it can strike, arrives or dies. Entering frees the agent and picks a wander
 * point, each update renews the destination and checks for the next state, and leaving halts the
 * agent. A target takes precedence over the wander point.
 */
#include "modes/Toilet_war/BotTw/AIBoss/TWBossMoveAction.h"

#include "modes/Toilet_war/BotTw/AIBoss/TWBossAnimator.h"
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"
#include "modes/Toilet_war/ToiletWarController.h"

#include "shell/ai/AIBehaviour.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

namespace Toilet_war {

void TWBossMoveAction::OnEnter() {
    boss->stateEnemy = StateEnemy::Run;
    boss->RefreshAgent();
    // Undoes the halt left by OnExit, and needs the agent that RefreshAgent has just enabled.
    boss->SetCanMove(true);
    if (boss->animator) boss->animator->SetMove();
    if (boss->agent) boss->agent->SetEnabled(true);
    // Picked even when there is a target, so that a boss losing it on the way has somewhere to go.
    if (const auto controller = ToiletWarController::Instance())
        randomPos = controller->RandomMonsterPos();
    else
        randomPos = boss->transform()->position();
    if (TWIAttackTarget* target = boss->targetEnemy.get()) boss->Face(target->GetTransform()->position());
}

void TWBossMoveAction::OnUpdate(float /*dt*/) {
    const engine::Vector3 self = boss->transform()->position();
    if (TWIAttackTarget* target = boss->targetEnemy.get()) {
        const engine::Vector3 at = target->GetTransform()->position();
        boss->MoveTo(at);
        if (target->IsDie()) behaviour->ChangeState(shell::AiState::Idle);
        // The range is inclusive: with the default rangeAtk, 1.8 m starts an attack and 1.9 m
        // walks on.
        if (engine::Distance(self, at) <= boss->rangeAtk) behaviour->ChangeState(shell::AiState::Attack);
    } else {
        boss->MoveTo(randomPos);
        // Height is left out: offsets of 1 m in x and 1.5 m in z give about 1.8 m, which counts as
        // arrived.
        if (std::hypot(randomPos.x - self.x, randomPos.z - self.z) < 2)
            behaviour->ChangeState(shell::AiState::Idle);
    }
    if (boss->Hp <= 0) behaviour->ChangeState(shell::AiState::Die);
}

void TWBossMoveAction::OnExit() {
    boss->SetCanMove(false);
}

} // namespace Toilet_war
