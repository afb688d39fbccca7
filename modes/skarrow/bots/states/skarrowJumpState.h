#pragma once
#include "modes/skarrow/bots/states/SkarrowEnemyState.h"

namespace skarrow {

// Over a link at three times the speed, until the runner lands on something.
class skarrowJumpState : public SkarrowEnemyState {
public:
    using SkarrowEnemyState::SkarrowEnemyState;
    bool isJump = false;
    void Enter() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Exit() override;
};

} // namespace skarrow
