#pragma once
#include "framework/core/process/DelayedSpan.h"
#include "framework/core/process/TimedProcess.h"

namespace framework {

// A value from startValue to endValue along the time span.
class InterpolateProcess : public TimedProcess {
public:
    InterpolateProcess(float duration, float startValue, float endValue)
        : TimedProcess(duration), startValue(startValue), endValue(endValue), CurrentValue(startValue) {}

    float startValue;
    float endValue;
    float CurrentValue;

protected:
    void TimeUpdated() override {
        CurrentValue = startValue + (endValue - startValue) * SpanFraction(t, duration);
    }
};

} // namespace framework
