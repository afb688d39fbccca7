/*
 * Drives shared processes from launch to removal. UpdateProcesses steps the list by index, gathers
 * the ended ones and the processes attached to them, and changes the list only after the pass. A
 * cancelled process is just dropped: OnTerminate, the terminate callback and its attached
 * processes are for termination.
 */
#include "framework/core/process/ProcessManager.h"

#include <algorithm>

namespace framework {

ProcessManager::ProcessManager() {
    processes_.reserve(100);
    toRemove_.reserve(20);
    toStart_.reserve(20);
}

void ProcessManager::LaunchProcess(std::shared_ptr<Process> process) {
    if (!process) return;
    Process& p = *process;
    // Listed before Start, so the list owns the object that p refers to.
    processes_.push_back(std::move(process));
    p.Start();
}

void ProcessManager::UpdateProcesses(float dt) {
    // By index: a process may launch others while it runs, and those run in this same step.
    for (std::size_t i = 0; i < processes_.size(); ++i) {
        // A copy of the pointer, since a launch during Update may reallocate the list.
        const std::shared_ptr<Process> p = processes_[i];
        p->Update(dt);
        if (p->State() == ProcessState::CANCELLED) {
            toRemove_.push_back(p);
        } else if (p->State() == ProcessState::TERMINATED) {
            p->OnTerminate();
            p->InvokeTerminateCallback();
            // A callback that restarted the process keeps it in the list.
            if (p->State() == ProcessState::TERMINATED) toRemove_.push_back(p);
            toStart_.insert(toStart_.end(), p->Attached.begin(), p->Attached.end());
        }
    }
    for (const auto& p : toRemove_)
        if (auto it = std::find(processes_.begin(), processes_.end(), p); it != processes_.end())
            processes_.erase(it);
    toRemove_.clear();
    // Launched after the pass, so these get their first Update in the next step.
    for (std::size_t i = 0; i < toStart_.size(); ++i)
        LaunchProcess(toStart_[i]);
    toStart_.clear();
}

void ProcessManager::PauseProcesses(bool isPause) {
    for (std::size_t i = 0; i < processes_.size(); ++i) {
        const ProcessState s = processes_[i]->State();
        if (s != ProcessState::TERMINATED && s != ProcessState::CANCELLED) processes_[i]->Pause(isPause);
    }
}

} // namespace framework
