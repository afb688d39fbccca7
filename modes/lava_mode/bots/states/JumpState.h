#pragma once
#include "modes/lava_mode/bots/IState.h"

namespace lava_mode::LavaMode {

class LMEnemyStateMachine;

// In the air: a hop off the ground, or the crossing of an off-mesh link.
class JumpState : public IState {
public:
    explicit JumpState(LMEnemyStateMachine& machine) : _lmEnemy(&machine) {}
    void Enter() override;
    void Exit() override;
    void PhysicsUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool IsJump() const { return _isJump; }
    bool IsFinishJump() const { return _isFinishJump; }
    // The take-off speed of a hop that reaches `jumpForce` metres under gravity `gravityY`.
    static float TakeOffSpeed(float jumpForce, float gravityY);

private:
    LMEnemyStateMachine* _lmEnemy;
    bool _isJump = false;
    bool _isFinishJump = false;
};

} // namespace lava_mode::LavaMode
