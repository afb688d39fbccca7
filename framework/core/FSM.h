#pragma once
#include "framework/core/FSMState.h"
#include "framework/core/StateActionType.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace framework {

// A small state machine with integer state and event ids, stepped by its owner.
//
// Every hook runs as a pass over the state's actions in list order; a pass stops as soon as an action
// has changed the current state, so the action that changes state is the last one of its pass.
// Changing to the current state runs its exit and enter passes again.
class FSM {
public:
    explicit FSM(std::string name) : name(std::move(name)) {}
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    const std::string& Name() const { return name; }

    // A new state under `id`, or null (with a warning) when the id is taken.
    FSMState* AddState(int id);
    FSMState* GetState(int id) const;
    // Enters the state with that id through ChangeToState, also when it is already current.
    void Start(int stateId);
    void ChangeToState(FSMState* state);
    void SendEvent(int eventId);

    void Update(float dt);
    void FixUpdate(float dt);
    void Destroy();
    // Runs the enter pass of `state` without making it current.
    void EnterState(FSMState* state);

    // 0 when there is none (0 is also a valid id).
    int GetCurrentState() const { return currentState ? currentState->GetId() : 0; }
    int GetPreviousState() const { return previousState ? previousState->GetId() : 0; }
    FSMState* CurrentState() const { return currentState; }

private:
    void ExitState(FSMState* state);
    void ProcessStateAction(FSMState* state, StateActionType type, float dt);

    const std::string name;
    FSMState* currentState = nullptr;
    FSMState* previousState = nullptr;
    std::unordered_map<int, std::unique_ptr<FSMState>> stateMap;
};

} // namespace framework
