#include "framework/core/process/LinearInterpolateProcess.h"

#include <cmath>

namespace framework {

void LinearInterpolateProcess::Update(float dt) {
    if (std::abs(Current - end) <= epsilon) {
        SetState(ProcessState::TERMINATED);
        return;
    }
    const float next = Current + speed * dt;
    // A step longer than the band would jump over it and run away for good: stop at the target instead.
    const bool passes = (end - Current) * (end - next) <= 0.f;
    Current = passes ? end : next;
    TimeUpdateCallback.Invoke(Current);
    ValueUpdated();
}

void LinearInterpolateProcess::OnTerminate() {
    Current = end;
    TimeUpdateCallback.Invoke(Current);
}

} // namespace framework
