#pragma once
#include "modes/lava_mode/bots/IState.h"

namespace lava_mode::LavaMode {

class LMEnemyStateMachine;

// Gone: the bot leaves the race and goes back to the pool.
class DeathState : public IState {
public:
    explicit DeathState(LMEnemyStateMachine& machine) : _lmEnemy(&machine) {}
    void Enter() override;

private:
    LMEnemyStateMachine* _lmEnemy;
};

} // namespace lava_mode::LavaMode
