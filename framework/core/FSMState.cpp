/*
 * Keeps a state's transition table and action list by raw pointer, refusing repeated events and
 * repeated actions, and forwards sent events to the machine.
 */
#include "framework/core/FSMState.h"

#include "framework/core/FSM.h"
#include "framework/core/TypeName.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <typeinfo>

namespace framework {

void FSMState::AddTransition(int eventId, FSMState* destinationState) {
    if (transitionMap.count(eventId)) {
        engine::Debug::LogError("state {0} already contains transition for {1}", id, eventId);
        return;
    }
    transitionMap.emplace(eventId, destinationState);
}

FSMState* FSMState::GetTransition(int eventId) const {
    auto it = transitionMap.find(eventId);
    return it == transitionMap.end() ? nullptr : it->second;
}

void FSMState::AddAction(FSMAction* action) {
    if (!action) return;
    if (std::find(actions.begin(), actions.end(), action) != actions.end()) {
        engine::Debug::LogWarning("This state already contains " + TypeName(typeid(*action)));
        return;
    }
    // FSMAction's constructor sets the owner before it calls this, so the warning is for actions
    // added by hand to a state they were not built for.
    if (action->GetOwner() != this)
        engine::Debug::LogWarning("This state doesn't own " + TypeName(typeid(*action)));
    actions.push_back(action);
}

void FSMState::SendEvent(int eventId) {
    owner->SendEvent(eventId);
}

} // namespace framework
