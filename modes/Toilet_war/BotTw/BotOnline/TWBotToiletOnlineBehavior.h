/*
 * Binds the online bot to the shared agent brain by naming its four state classes, idle, run,
 * attack and dead, and passing the bot on as their owner.
 */
#pragma once
#include "modes/Toilet_war/BotTw/BotOnline/TWBotOnlineStates.h"
#include "modes/Toilet_war/State/TWAgentBehaviour.h"

namespace Toilet_war {

class TWBotOnlineController;

// An online bot's brain, made by TWBotOnlineController::SetInfo.
class TWBotToiletOnlineBehavior
    : public TWAgentBehaviour<TWBotOnlineController, TWBotOnlineIdleState, TWBotOnlineRunState,
                              TWBotOnlineAttackState, TWBotOnlineDeadState> {
public:
    explicit TWBotToiletOnlineBehavior(TWBotOnlineController* owner) : TWAgentBehaviour("Twbot FSM", owner) {}
};

} // namespace Toilet_war
