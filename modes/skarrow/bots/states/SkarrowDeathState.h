#pragma once
#include "modes/skarrow/bots/states/SkarrowEnemyState.h"

namespace skarrow {

// Dead: the die pose, and nothing more.
class SkarrowDeathState : public SkarrowEnemyState {
public:
    using SkarrowEnemyState::SkarrowEnemyState;
    void Enter() override;
};

} // namespace skarrow
