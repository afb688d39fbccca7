/*
 * Drives an online bot in a loop: Idle waits for play, Run heads for the target or a random place,
 * Attack strikes once and a timer brings back Idle, while Dead ends the loop with a delayed
 * report. Transitions go through the brain's ChangeState, and an update carries on after asking
 * for one unless it returns. Each OnEnter sets the controller's stateEnemy and refreshes the
 * agent; Run allows movement after that refresh and forbids it on exit.
 */
#include "modes/Toilet_war/BotTw/BotOnline/TWBotOnlineStates.h"

#include "modes/Toilet_war/BotTw/BotOnline/TWBotOnlineController.h"
#include "modes/Toilet_war/BotTw/BotOnline/TWBotToiletOnlineBehavior.h"
#include "modes/Toilet_war/Event/TWDieEvent.h"
#include "modes/Toilet_war/ToiletWarController.h"

#include "shell/ai/AIBehaviour.h"
#include "shell/player/PlayerAnimator.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Toilet_war {
namespace {

using shell::AiState;

bool Playing(const engine::Ref<ToiletWarController>& c) {
    return c && c->toiletWarState == shell::ToiletWarState::Playing;
}

// Height is ignored: (0, 0, 0) and (3, 5, 4) are 5 apart, so a target on higher ground does not
// count as farther away.
float Level(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace

void TWBotOnlineIdleState::OnEnter() {
    toiletController->RefreshAgent();
    if (toiletController->animator) toiletController->animator->SetIDle();
    toiletController->stateEnemy = StateEnemy::Idle;
    realTimeIdle = 0;
    controller = ToiletWarController::Instance();
}

void TWBotOnlineIdleState::OnUpdate(float dt) {
    // Both the match seen on entry and the current one must be playing.
    if (!Playing(controller) || !Playing(ToiletWarController::Instance())) return;
    if (toiletController->targetEnemy) behaviour->ChangeState(AiState::Move);
    // Time counts only during play, so a long wait for the start does not use up the 2 s. A bot
    // still without a target then sets off for a random place.
    realTimeIdle += dt;
    if (realTimeIdle >= TimeIdle) behaviour->ChangeState(AiState::Move);
}

void TWBotOnlineRunState::OnEnter() {
    toiletController->stateEnemy = StateEnemy::Run;
    toiletController->RefreshAgent();
    const auto match = ToiletWarController::Instance();
    // Picked once per entry, so a run without a target keeps one goal. With no match the goal is
    // the bot's own place, which already passes the distance check in OnUpdate and sends it back
    // to Idle.
    randomPos = match ? match->RandomMonsterPos() : toiletController->transform()->position();
    if (toiletController->animator) toiletController->animator->Moving(true);
    toiletController->SetCanMove(true);
}

void TWBotOnlineRunState::OnUpdate(float /*dt*/) {
    const engine::Vector3 self = toiletController->transform()->position();
    // The target's place is read afresh on each update, so the bot follows a moving target; one
    // found midway replaces the random goal.
    if (TWIAttackTarget* target = toiletController->targetEnemy.get()) {
        const engine::Vector3 at = target->GetTransform()->position();
        toiletController->MoveTo(at);
        if (target->IsDie()) behaviour->ChangeState(AiState::Idle);
        // With rangeAtk at 1.6, a target 1.5 away is struck and one 1.7 away is chased further.
        if (toiletController->targetEnemy && Level(self, at) < toiletController->rangeAtk)
            behaviour->ChangeState(AiState::Attack);
        return;
    }
    toiletController->MoveTo(randomPos);
    // Coming within 2 units counts as arrival; the next Run picks a new place.
    if (Level(self, randomPos) < 2) behaviour->ChangeState(AiState::Idle);
}

void TWBotOnlineRunState::OnExit() {
    if (toiletController->animator) toiletController->animator->Moving(false);
    toiletController->SetCanMove(false);
}

void TWBotOnlineAttackState::OnEnter() {
    toiletController->stateEnemy = StateEnemy::Attack;
    toiletController->RefreshAgent();
    isAttack = false;
}

void TWBotOnlineAttackState::OnUpdate(float /*dt*/) {
    ToiletAttack(toiletController->targetEnemy.get());
}

void TWBotOnlineAttackState::OnExit() {
    isAttack = false;
}

void TWBotOnlineAttackState::ToiletAttack(shell::TWIAttackTarget* target) {
    // Checked before isAttack, so a bot whose target has gone asks for Idle without waiting for
    // the timer.
    if (!target) {
        behaviour->ChangeState(AiState::Idle);
        return;
    }
    // The update calls this on each tick; the flag, cleared on entry and exit, keeps it to one
    // blow per visit.
    if (isAttack) return;
    TWBotOnlineController* bot = toiletController;
    const engine::Vector3 at = target->GetTransform()->position(), self = bot->transform()->position();
    // At the target's own spot the difference is almost zero and gives no direction to look in, so
    // the turn is skipped.
    if (engine::Distance(at, self) > 1e-5f)
        engine::TweenRotateQuaternion(bot->transform(), engine::LookRotation(at - self), 0.3f).SetLink(bot);
    isAttack = true;
    if (bot->animator) bot->animator->Attack();
    // The return to Idle belongs to this life of the bot: it dies when the bot goes back to the pool, and
    // a bot that died meanwhile stays dead (the brain refuses to leave Die).
    bot->Attack([bot] {
        const engine::Ref<TWBotOnlineController> self(bot);
        engine::Tweens::DelayedCall(1.f,
                                    [self] {
                                        if (self && self->behaviour)
                                            self->behaviour->ChangeState(AiState::Idle);
                                    })
            .SetTarget(bot)
            .SetLink(bot);
    });
}

void TWBotOnlineDeadState::OnEnter() {
    TWBotOnlineController* bot = toiletController;
    bot->stateEnemy = StateEnemy::Death;
    bot->RefreshAgent();
    if (bot->animator) bot->animator->Die();
    // Tagged with the bot, so a bot disabled within this half second makes no report.
    engine::Tweens::DelayedCall(0.5f,
                                [bot] {
                                    TWDieEvent e(bot->gameObject(), ToiletCharacterType::BotOnline);
                                    framework::EventManager::Instance().Raise(e);
                                })
        .SetTarget(bot)
        .SetLink(bot);
}

} // namespace Toilet_war
