#pragma once
#include "modes/lava_mode/bots/IState.h"

namespace lava_mode::LavaMode {

class LMEnemyStateMachine;

// Standing: waits for the agent to move; landing on the ground seats the agent.
class IdleState : public IState {
public:
    explicit IdleState(LMEnemyStateMachine& machine) : _lmEnemy(&machine) {}
    void Enter() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    LMEnemyStateMachine* _lmEnemy;
};

} // namespace lava_mode::LavaMode
