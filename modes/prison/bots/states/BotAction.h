#pragma once
#include "framework/core/FSMAction.h"

#include "engine/core/Object.h"

namespace shell::Fennick_reskin {
class Player;
}

namespace prison::Fennick_reskin {

class Bot;
class BotBehaviour;

// What every action of a bot's brain holds: the brain, its bot and the shared player as it was when the
// brain was made.
class BotAction : public framework::FSMAction {
public:
    BotAction(framework::FSMState* owner, BotBehaviour* behaviour, Bot* bot);

protected:
    // The player's shield booster is on: no blow lands.
    bool PlayerShielded() const;

    BotBehaviour* _enemyBehaviour; // the brain owns this action's state
    Bot* bot;                      // the brain's owner
    engine::Ref<shell::Fennick_reskin::Player> _player;
};

} // namespace prison::Fennick_reskin
