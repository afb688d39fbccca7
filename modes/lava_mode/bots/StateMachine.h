#pragma once
#include "modes/lava_mode/bots/IState.h"

namespace lava_mode::LavaMode {

// The machine base: the current state gets every frame, physics step and contact; ChangeState is the one
// place that runs the old state's exit and the new one's enter (also when both are the same state).
class StateMachine {
public:
    virtual ~StateMachine() = default;

    IState* CurrentState() const { return _currentState; }
    void ChangeState(IState* newState);

    void Update();
    void PhysicsUpdate();
    void OnCollisionEnter(const engine::Collision& collision);
    void OnCollisionExit(const engine::Collision& collision);

protected:
    IState* _currentState = nullptr; // one of the machine's own states
};

} // namespace lava_mode::LavaMode
