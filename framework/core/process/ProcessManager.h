#pragma once
#include "framework/core/process/Process.h"

#include <memory>
#include <vector>

namespace framework {

// Steps launched processes in launch order; finished ones leave the list at the end of the step that ended
// them, and the processes attached to a terminated one are launched right after.
class ProcessManager {
public:
    ProcessManager();

    void LaunchProcess(std::shared_ptr<Process> process);
    void UpdateProcesses(float dt);
    void PauseProcesses(bool isPause);

    const std::vector<std::shared_ptr<Process>>& processes() const { return processes_; }

private:
    std::vector<std::shared_ptr<Process>> processes_;
    std::vector<std::shared_ptr<Process>> toRemove_;
    std::vector<std::shared_ptr<Process>> toStart_;
};

} // namespace framework
