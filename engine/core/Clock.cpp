/*
 * Supplies frame lengths to the loop and clock readings to the game. Frame clocks return either a
 * fixed step or the measured time; WallClock reads the system clock or follows the unscaled frame
 * time, and limits the result on each read.
 */
#include "engine/core/Clock.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace engine {

double FixedStepClock::NextFrame(int targetFrameRate) {
    if (step_ > 0) return step_;
    return 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
}

double RealClock::NextFrame(int targetFrameRate) {
    using namespace std::chrono;
    auto now = steady_clock::now();
    // The first call has no earlier frame to measure from, so it reports one nominal frame, such
    // as 1/30 s at 30 fps.
    if (!started_) {
        started_ = true;
        last_ = now;
        return 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
    }
    if (holdRate_ && targetFrameRate > 0) {
        const auto frame = duration_cast<steady_clock::duration>(duration<double>(1.0 / targetFrameRate));
        if (now - last_ < frame) {
            std::this_thread::sleep_until(last_ + frame);
            // Read again because a sleep can overrun; dt then includes the real wait.
            now = steady_clock::now();
        }
    }
    const double dt = duration<double>(now - last_).count();
    last_ = now;
    return dt;
}

namespace {

// Keeps a stored offset finite under huge steps; far past either end, so clamping reads stay exact.
constexpr double kOffsetLimit = 1e12;

double Clamped(double epochSeconds) {
    // Written so that NaN lands on kEarliest.
    if (!(epochSeconds >= WallClock::kEarliest)) return WallClock::kEarliest;
    return epochSeconds > WallClock::kLatest ? WallClock::kLatest : epochSeconds;
}

double AddBounded(double a, double b) {
    return std::clamp(a + b, -kOffsetLimit, kOffsetLimit);
}

} // namespace

WallClock::time_point WallClock::Now() const {
    using namespace std::chrono;
    return time_point(milliseconds(std::llround(NowSeconds() * 1000.0)));
}

double WallClock::NowSeconds() const {
    using namespace std::chrono;
    if (follows_) return Clamped(base_ + (Time::unscaledTimeAsDouble() - baseReal_));
    return Clamped(duration<double>(system_clock::now().time_since_epoch()).count() + offset_);
}

void WallClock::SetNowFollowingFrames(double startEpochSeconds) {
    follows_ = true;
    base_ = Clamped(startEpochSeconds);
    baseReal_ = Time::unscaledTimeAsDouble();
}

// Steps past the readable range are remembered: from 0, +3e11 reads as kLatest, and -3e11 then
// leads back to 0.
void WallClock::Advance(double seconds) {
    // A NaN would pass through std::clamp and stay in the sum for good.
    if (!std::isfinite(seconds)) return;
    if (follows_)
        base_ = AddBounded(base_, seconds);
    else
        offset_ = AddBounded(offset_, seconds);
}

double MonotonicClock::Seconds() const {
    using namespace std::chrono;
    // Set on the first call and shared by all instances, so zero is the first reading, not process
    // start.
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count() + offset_;
}

} // namespace engine
