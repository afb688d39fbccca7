/*
 * Passes frame, physics and contact events to the current state, and drops them while there is
 * none.
 */
#include "modes/lava_mode/bots/StateMachine.h"

namespace lava_mode::LavaMode {

// The pointer changes between the two calls, so CurrentState() is the old state during Exit and
// the new one during Enter. Null is accepted and leaves the machine without a state.
void StateMachine::ChangeState(IState* newState) {
    if (_currentState) _currentState->Exit();
    _currentState = newState;
    if (_currentState) _currentState->Enter();
}

void StateMachine::Update() {
    if (_currentState) _currentState->Update();
}

void StateMachine::PhysicsUpdate() {
    if (_currentState) _currentState->PhysicsUpdate();
}

void StateMachine::OnCollisionEnter(const engine::Collision& collision) {
    if (_currentState) _currentState->OnCollisionEnter(collision);
}

void StateMachine::OnCollisionExit(const engine::Collision& collision) {
    if (_currentState) _currentState->OnCollisionExit(collision);
}

} // namespace lava_mode::LavaMode
