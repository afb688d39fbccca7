#pragma once
#include "framework/core/FSMAction.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace framework {

class FSM;

// A state of an FSM: an integer id, event-driven transitions and an ordered list of actions.
class FSMState {
public:
    FSMState(int id, FSM* owner) : id(id), owner(owner) {}
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    // A second transition for the same event logs an error and keeps the first.
    void AddTransition(int eventId, FSMState* destinationState);
    FSMState* GetTransition(int eventId) const;

    // Builds an action owned by this state; its constructor, (this, args...), attaches it here.
    template <class A, class... Args> A* CreateAction(Args&&... args) {
        auto action = std::make_unique<A>(this, std::forward<Args>(args)...);
        A* raw = action.get();
        ownedActions.push_back(std::move(action));
        return raw;
    }
    // Attaches an action (not owned). A duplicate is refused; another state's action is warned about and
    // added.
    void AddAction(FSMAction* action);
    const std::vector<FSMAction*>& GetActions() const { return actions; }

    // The owning machine's SendEvent: it uses the machine's current state, not necessarily this one.
    void SendEvent(int eventId);
    int GetId() const { return id; }
    FSM* GetOwner() const { return owner; }

private:
    const int id;
    FSM* const owner;
    std::unordered_map<int, FSMState*> transitionMap;
    std::vector<FSMAction*> actions;
    std::vector<std::unique_ptr<FSMAction>> ownedActions;
};

} // namespace framework
