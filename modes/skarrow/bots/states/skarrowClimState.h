#pragma once
#include "modes/skarrow/bots/states/SkarrowEnemyState.h"

namespace skarrow {

// Up a ladder with the agent off; the walk resumes at the reached waypoint once the ladder is left.
class skarrowClimState : public SkarrowEnemyState {
public:
    using SkarrowEnemyState::SkarrowEnemyState;
    bool _isClimbing = true;
    void Enter() override;
    void PhysicsUpdate() override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void Exit() override;
};

} // namespace skarrow
