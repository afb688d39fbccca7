#pragma once
#include "modes/lava_mode/bots/IState.h"

namespace lava_mode::LavaMode {

class LMEnemyStateMachine;

// The round is over with health left: celebrate.
class VictoryState : public IState {
public:
    explicit VictoryState(LMEnemyStateMachine& machine) : _lmEnemy(&machine) {}
    void Enter() override;

private:
    LMEnemyStateMachine* _lmEnemy;
};

} // namespace lava_mode::LavaMode
