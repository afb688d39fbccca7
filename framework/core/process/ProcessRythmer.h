#pragma once
#include "framework/core/process/ProcessManager.h"

#include "engine/core/Behaviour.h"

namespace framework {

// A scene component that owns a ProcessManager and steps it with the frame's delta time.
class ProcessRythmer : public engine::Behaviour {
public:
    ProcessManager processManager;
    bool useFrameClock = true;

    void Update() override;
};

} // namespace framework
