#pragma once
#include "framework/core/process/ProcessEvent.h"
#include "framework/core/process/ProcessState.h"

#include <memory>
#include <vector>

namespace framework {

// A small cooperative task stepped by a ProcessManager with a time delta. It ends itself (TERMINATED) or
// is cancelled; on termination it launches the processes attached to it.
class Process {
public:
    virtual ~Process() = default;

    ProcessEvent<> TerminateCallback;
    // Launched when this process terminates (not when it is cancelled).
    std::vector<std::shared_ptr<Process>> Attached;

    ProcessState State() const { return state_; }

    virtual void Update(float dt) = 0;
    virtual void Pause(bool isPause) = 0;
    virtual void OnBegin() = 0;
    virtual void OnTerminate() = 0;

    void Start();
    void Terminate() { state_ = ProcessState::TERMINATED; }
    void Cancel();
    void Attach(std::shared_ptr<Process> process) { Attached.push_back(std::move(process)); }
    void InvokeTerminateCallback();

protected:
    Process() { Attached.reserve(5); }
    void SetState(ProcessState state) { state_ = state; }

private:
    ProcessState state_ = ProcessState::CREATED;
};

} // namespace framework
