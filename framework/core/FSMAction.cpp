/*
 * Registers a new action with its state, skipping a null state.
 */
#include "framework/core/FSMAction.h"

#include "framework/core/FSMState.h"

namespace framework {

FSMAction::FSMAction(FSMState* owner) : owner(owner) {
    if (owner) owner->AddAction(this);
}

} // namespace framework
