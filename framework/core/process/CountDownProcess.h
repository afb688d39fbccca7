#pragma once
#include "framework/core/process/Process.h"

#include <optional>

namespace framework {

// Counts whole seconds down from startNumber to endNumber, reporting each number (the first at the start).
class CountDownProcess : public Process {
public:
    CountDownProcess() = default;
    CountDownProcess(int startNumber, int endNumber) { SetInfo(startNumber, endNumber); }
    void SetInfo(int startNumber, int endNumber) {
        this->startNumber = startNumber;
        this->endNumber = endNumber;
    }

    ProcessEvent<int> TimeUpdateCallback;
    int startNumber = 0;
    int endNumber = 0;
    int Current = 0;

    void Update(float dt) override;
    // Pausing notes the time; resuming takes the whole seconds spent away off the count (not below the end),
    // without a callback for the jump.
    void Pause(bool isPause) override;
    void OnBegin() override;
    void OnTerminate() override { Current = endNumber; }

    // Seconds on a clock that device-clock changes do not move: the engine's monotonic clock.
    static double SteadySeconds();

protected:
    void Tick(float dt);
    float timer = 0.f;

private:
    std::optional<long long> pausedAt_;
};

} // namespace framework
