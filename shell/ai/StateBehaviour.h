#pragma once
#include "framework/core/FSM.h"

#include <memory>

namespace shell {

// The brain of a computer-controlled agent: one state machine whose state ids are the values of
// `TState`, stepped by the owning component's tick while calculation is on. A subclass builds the machine
// in its constructor, keeps the states it added and supplies ChangeState.
//
// Dispose drops the machine without its destroy pass. A disposed behaviour steps nothing, changes no state
// and reads state 0, so a late tick of its owner is harmless.
template <class TState> class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    StateBehaviour(const StateBehaviour&) = delete;
    StateBehaviour& operator=(const StateBehaviour&) = delete;

    virtual void Update(float dt) {
        if (isCalculating && fsm) fsm->Update(dt);
    }
    virtual void ChangeState(TState newState) = 0;
    // Turns calculation on; the subclass then starts its machine in its initial state.
    virtual void StartCalculating() { isCalculating = true; }
    // The machine keeps its state; only the update passes stop.
    virtual void Stop() { isCalculating = false; }
    virtual void Dispose() { fsm.reset(); }

    // The machine reports 0 when no state is current, so a behaviour that has not started reads as the
    // state numbered 0.
    TState GetCurrentState() const { return static_cast<TState>(fsm ? fsm->GetCurrentState() : 0); }
    void Pause(bool isPause) { isCalculating = !isPause; }

    std::unique_ptr<framework::FSM> fsm;
    bool isCalculating = false;

protected:
    StateBehaviour() = default;

    // The common part of a subclass's ChangeState: false (nothing to do) when disposed or when `newState`
    // is already current; otherwise enters `state` (none: no state registered for that value) and returns
    // true so that the subclass records the request.
    bool EnterIfNew(TState newState, framework::FSMState* state) {
        if (!fsm || static_cast<int>(newState) == fsm->GetCurrentState()) return false;
        if (state) fsm->ChangeToState(state);
        return true;
    }
};

} // namespace shell
