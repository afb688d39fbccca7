/*
 * Carries out the boss's death once, on entering the state: it halts the agent, takes the boss out
 * of play and raises TWDieEvent after a pause. It has no update step and asks for no further
 * state.
 */
#include "modes/Toilet_war/BotTw/AIBoss/TWBossDeadAction.h"

#include "modes/Toilet_war/BotTw/AIBoss/TWBossAnimator.h"
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"
#include "modes/Toilet_war/Event/TWDieEvent.h"
#include "modes/Toilet_war/UI/TWHealBarBoss.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace Toilet_war {

void TWBossDeadAction::OnEnter() {
    boss->stateEnemy = StateEnemy::Death;
    if (boss->animator) boss->animator->SetDie();
    boss->RefreshAgent();
    // Comes after RefreshAgent, which leaves the agent enabled; SetCanMove ignores a disabled one.
    boss->SetCanMove(false);
    boss->targetEnemy.reset();
    if (boss->collider) boss->collider->SetEnabled(false);
    if (boss->healthBar) boss->healthBar->ShowHealBar(false);
    if (boss->agent) boss->agent->speed = 0;
    TwBossToiletController* self = boss;
    engine::Tweens::DelayedCall(0.5f, [self] {
        TWDieEvent e(self->gameObject(), ToiletCharacterType::BossToilet);
        framework::EventManager::Instance().Raise(e);
    }).SetLink(boss);
}

} // namespace Toilet_war
