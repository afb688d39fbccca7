#pragma once
#include "modes/lava_mode/bots/IState.h"

namespace lava_mode::LavaMode {

class LMEnemyStateMachine;

// Up a ladder with the body, until the ladder's contact ends at its top.
class ClimbState : public IState {
public:
    explicit ClimbState(LMEnemyStateMachine& machine) : _lmEnemy(&machine) {}
    void Enter() override;
    void Exit() override;
    void PhysicsUpdate() override;
    void OnCollisionExit(const engine::Collision& collision) override;

    bool IsClimbing() const { return _isClimbing; }

private:
    LMEnemyStateMachine* _lmEnemy;
    bool _isJumpToNavMesh = false; // kept for its authored meaning; nothing reads it
    bool _isClimbing = false;
};

} // namespace lava_mode::LavaMode
