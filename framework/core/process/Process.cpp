/*
 * Moves a process into its started or cancelled state and fires its termination callback.
 */
#include "framework/core/process/Process.h"

#include "engine/core/Log.h"

namespace framework {

void Process::Start() {
    // Set before OnBegin, so a state that OnBegin sets is not overwritten.
    state_ = ProcessState::STARTED;
    OnBegin();
}

void Process::Cancel() {
    engine::Debug::Log("count down Cancel");
    state_ = ProcessState::CANCELLED;
}

void Process::InvokeTerminateCallback() {
    if (TerminateCallback.HasListeners()) TerminateCallback.Invoke();
}

} // namespace framework
