#pragma once
#include "framework/core/process/Process.h"

namespace framework {

// Runs for `duration` seconds of whatever time it is stepped with; TimeUpdated runs on every step and once
// more at the end, with t at the duration.
class TimedProcess : public Process {
public:
    explicit TimedProcess(float duration) : duration(duration) {}

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override;

    float duration;
    float t = 0.f;

protected:
    virtual void TimeUpdated() {}
};

} // namespace framework
