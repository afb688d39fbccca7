#pragma once

namespace framework {

class FSMState;

// One piece of a state's behaviour. Constructing an action attaches it to its state, in the order the
// actions are to run; create them with FSMState::CreateAction so that the state owns them.
class FSMAction {
public:
    explicit FSMAction(FSMState* owner);
    virtual ~FSMAction() = default;
    FSMAction(const FSMAction&) = delete;
    FSMAction& operator=(const FSMAction&) = delete;

    virtual void OnEnter() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnFixUpdate(float /*dt*/) {}
    virtual void OnExit() {}
    virtual void OnDestroy() {}

    FSMState* GetOwner() const { return owner; }

private:
    FSMState* owner;
};

} // namespace framework
