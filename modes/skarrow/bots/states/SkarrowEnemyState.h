#pragma once
#include "modes/skarrow/bots/states/IStateSkarrow.h"

namespace skarrow {

class SkarrowEnemyStateMachine;

// Base of the AI runner's states. Each holds its machine (which owns it) as `_enemy` and changes state
// only through it.
class SkarrowEnemyState : public Interface::IStateSkarrow {
public:
    explicit SkarrowEnemyState(SkarrowEnemyStateMachine* machine) : _enemy(machine) {}

protected:
    SkarrowEnemyStateMachine* _enemy;
};

} // namespace skarrow
