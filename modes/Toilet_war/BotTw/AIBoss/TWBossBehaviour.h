/*
 * Joins the boss controller and its idle, move, attack and dead actions into one state machine
 * through the shared agent template. The owner must outlive it, because the actions keep plain
 * pointers to the boss.
 */
#pragma once
#include "modes/Toilet_war/BotTw/AIBoss/TWBossAttackAction.h"
#include "modes/Toilet_war/BotTw/AIBoss/TWBossDeadAction.h"
#include "modes/Toilet_war/BotTw/AIBoss/TWBossIdleAction.h"
#include "modes/Toilet_war/BotTw/AIBoss/TWBossMoveAction.h"
#include "modes/Toilet_war/State/TWAgentBehaviour.h"

namespace Toilet_war {

class TwBossToiletController;

// A boss's brain, made by TwBossToiletController::SetInfo.
class TWBossBehaviour : public TWAgentBehaviour<TwBossToiletController, TWBossIdleAction, TWBossMoveAction,
                                                TWBossAttackAction, TWBossDeadAction> {
public:
    explicit TWBossBehaviour(TwBossToiletController* owner) : TWAgentBehaviour("Twboss FSM", owner) {}
};

} // namespace Toilet_war
