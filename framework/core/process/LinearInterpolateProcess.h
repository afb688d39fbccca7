#pragma once
#include "framework/core/process/Process.h"

namespace framework {

// Moves a value from start toward end at `speed` units per second until it is within `epsilon` of end.
class LinearInterpolateProcess : public Process {
public:
    LinearInterpolateProcess(float start, float end, float speed, float epsilon)
        : start(start), end(end), speed(speed), epsilon(epsilon), Current(start) {}

    ProcessEvent<float> TimeUpdateCallback;
    float start;
    float end;
    float speed;
    float epsilon;
    float Current;

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override;

protected:
    virtual void ValueUpdated() {}
};

} // namespace framework
