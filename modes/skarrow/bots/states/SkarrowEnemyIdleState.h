#pragma once
#include "modes/skarrow/bots/states/SkarrowEnemyState.h"

namespace skarrow {

// Standing: to running as soon as the agent moves.
class SkarrowEnemyIdleState : public SkarrowEnemyState {
public:
    using SkarrowEnemyState::SkarrowEnemyState;
    void Enter() override;
    void Update() override;
};

} // namespace skarrow
