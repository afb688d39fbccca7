/*
 * Owns the states by id and moves between them, running the matching hook of the state's actions
 * at each step. Start and SendEvent look up a state and hand it to ChangeToState, which runs the
 * exit pass, switches the pointers and runs the enter pass. A missing state or transition logs a
 * warning and leaves the machine where it was.
 */
#include "framework/core/FSM.h"

#include "engine/core/Log.h"

namespace framework {

FSMState* FSM::AddState(int id) {
    if (stateMap.count(id)) {
        engine::Debug::LogWarning("The FSM already contains: {0}", id);
        return nullptr;
    }
    auto state = std::make_unique<FSMState>(id, this);
    // Stays valid while the FSM lives: the map owns each state through a unique_ptr and no method
    // removes one, so adding more states doesn't move it.
    FSMState* raw = state.get();
    stateMap.emplace(id, std::move(state));
    return raw;
}

FSMState* FSM::GetState(int id) const {
    auto it = stateMap.find(id);
    return it == stateMap.end() ? nullptr : it->second.get();
}

void FSM::Start(int stateId) {
    FSMState* state = GetState(stateId);
    if (!state) {
        engine::Debug::LogWarning("The FSM doesn't contain: {0}", stateId);
        return;
    }
    ChangeToState(state);
}

void FSM::ChangeToState(FSMState* state) {
    if (!state) {
        engine::Debug::LogWarning("The FSM {0} was asked to change to a missing state", name);
        return;
    }
    // Before the first Start there is no current state and so no exit pass.
    if (currentState) ExitState(currentState);
    previousState = currentState; // as the exit pass left it
    // Switched before the enter pass, so an enter action already sees the new state as current and
    // can itself change state from there.
    currentState = state;
    ProcessStateAction(state, StateActionType::OnEnter, 0.f);
}

void FSM::SendEvent(int eventId) {
    FSMState* destination = currentState ? currentState->GetTransition(eventId) : nullptr;
    if (!destination) {
        engine::Debug::LogWarning("The current state has no transition for event {0}", eventId);
        return;
    }
    ChangeToState(destination);
}

void FSM::Update(float dt) {
    if (currentState) ProcessStateAction(currentState, StateActionType::OnUpdate, dt);
}

void FSM::FixUpdate(float dt) {
    if (currentState) ProcessStateAction(currentState, StateActionType::OnFixUpdate, dt);
}

void FSM::Destroy() {
    // Runs the hooks only; the current state and the map stay as they are.
    if (currentState) ProcessStateAction(currentState, StateActionType::OnDestroy, 0.f);
}

void FSM::EnterState(FSMState* state) {
    if (state) ProcessStateAction(state, StateActionType::OnEnter, 0.f);
}

void FSM::ExitState(FSMState* state) {
    ProcessStateAction(state, StateActionType::OnExit, 0.f);
}

void FSM::ProcessStateAction(FSMState* state, StateActionType type, float dt) {
    // Remembers the machine's current state, not `state`, because EnterState may pass one that
    // isn't current.
    const FSMState* const startedIn = currentState;
    const auto& actions = state->GetActions(); // indexed live: an action may attach another mid-pass
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // If the second of three actions moves the machine from state 1 to state 2, the nested
        // change runs its exit and enter passes, then this check skips the third action. A change
        // back to the same state leaves the pointer equal, so the pass goes on.
        if (currentState != startedIn) return;
        FSMAction* action = actions[i];
        switch (type) {
        case StateActionType::OnEnter:
            action->OnEnter();
            break;
        case StateActionType::OnExit:
            action->OnExit();
            break;
        case StateActionType::OnUpdate:
            action->OnUpdate(dt);
            break;
        case StateActionType::OnFixUpdate:
            action->OnFixUpdate(dt);
            break;
        case StateActionType::OnDestroy:
            action->OnDestroy();
            break;
        }
    }
}

} // namespace framework
