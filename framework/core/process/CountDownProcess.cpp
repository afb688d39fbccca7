/*
 * Runs a countdown in which frame deltas build up in a timer, and each time it reaches one second
 * the count drops and is reported, until the end number terminates the process. Pauses are
 * measured apart from the deltas, on the steady clock.
 */
#include "framework/core/process/CountDownProcess.h"

#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace framework {

double CountDownProcess::SteadySeconds() {
    if (engine::World* w = engine::World::TryCurrent()) return w->monotonicClock().Seconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void CountDownProcess::OnBegin() {
    Current = startNumber;
    timer = 0.f;
    TimeUpdateCallback.Invoke(Current);
}

void CountDownProcess::Update(float dt) {
    Tick(dt);
}

void CountDownProcess::Tick(float dt) {
    timer += dt;
    // At most one number is taken off per call, however long the delta.
    if (timer < 1.f) return;
    Current -= 1;
    TimeUpdateCallback.Invoke(Current);
    if (Current > endNumber)
        timer = 0.f;
    else
        SetState(ProcessState::TERMINATED);
}

void CountDownProcess::Pause(bool isPause) {
    const long long now = static_cast<long long>(std::floor(SteadySeconds()));
    if (isPause) {
        pausedAt_ = now;
        return;
    }
    if (!pausedAt_) return;
    const long long away = now - *pausedAt_;
    pausedAt_.reset();
    // With 10 left, an end of 0 and 4 seconds away the count becomes 6; after 15 seconds it is
    // held at 0 and the process terminates.
    Current = static_cast<int>(std::max<long long>(endNumber, Current - away));
    if (Current <= endNumber) SetState(ProcessState::TERMINATED);
}

} // namespace framework
