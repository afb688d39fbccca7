#pragma once
#include "modes/skarrow/bots/states/IStateSkarrow.h"

namespace skarrow::Interface {

// The runners' machine: the one place that changes state, exit before enter (also when the state is
// the current one), and the forwarder of steps and contacts to the current state. Only derived machines,
// which own their states, are made.
class StateMachineSkarrow {
public:
    virtual ~StateMachineSkarrow() = default;

    void SetState(IStateSkarrow* newState) {
        if (_currentState) _currentState->Exit();
        _currentState = newState;
        if (_currentState) _currentState->Enter();
    }
    IStateSkarrow* CurrentState() const { return _currentState; }

    void Update() {
        if (_currentState) _currentState->Update();
    }
    void PhysicsUpdate() {
        if (_currentState) _currentState->PhysicsUpdate();
    }
    void OnCollisionEnter(const engine::Collision& collision) {
        if (_currentState) _currentState->OnCollisionEnter(collision);
    }
    void OnCollisionExit(const engine::Collision& collision) {
        if (_currentState) _currentState->OnCollisionExit(collision);
    }

protected:
    StateMachineSkarrow() = default;

private:
    IStateSkarrow* _currentState = nullptr; // one of the derived machine's own states
};

} // namespace skarrow::Interface
