/*
 * Adds up stepped time; OnTerminate pins t to the duration, since the last step may overshoot it.
 */
#include "framework/core/process/TimedProcess.h"

namespace framework {

void TimedProcess::Update(float dt) {
    t += dt;
    if (t >= duration)
        SetState(ProcessState::TERMINATED);
    else
        TimeUpdated();
}

void TimedProcess::OnTerminate() {
    t = duration;
    TimeUpdated();
}

} // namespace framework
