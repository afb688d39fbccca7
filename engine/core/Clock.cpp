#include "engine/core/Clock.h"

#include "engine/core/Time.h"

#include <thread>

namespace engine {

double FixedStepClock::NextFrame(int targetFrameRate) {
    if (step_ > 0) return step_;
    return 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
}

double RealClock::NextFrame(int targetFrameRate) {
    using namespace std::chrono;
    auto now = steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
    }
    if (holdRate_ && targetFrameRate > 0) {
        const auto frame = duration_cast<steady_clock::duration>(duration<double>(1.0 / targetFrameRate));
        if (now - last_ < frame) {
            std::this_thread::sleep_until(last_ + frame);
            now = steady_clock::now();
        }
    }
    const double dt = duration<double>(now - last_).count();
    last_ = now;
    return dt;
}

WallClock::time_point WallClock::Now() const {
    using namespace std::chrono;
    return time_point(duration_cast<system_clock::duration>(duration<double>(NowSeconds())));
}

double WallClock::NowSeconds() const {
    using namespace std::chrono;
    if (follows_) return base_ + (Time::unscaledTimeAsDouble() - baseReal_);
    return duration<double>(system_clock::now().time_since_epoch()).count() + offset_;
}

void WallClock::SetNowFollowingFrames(time_point start) {
    using namespace std::chrono;
    follows_ = true;
    base_ = duration<double>(start.time_since_epoch()).count();
    baseReal_ = Time::unscaledTimeAsDouble();
}

void WallClock::Advance(double seconds) {
    if (follows_) base_ += seconds;
    else offset_ += seconds;
}

double MonotonicClock::Seconds() const {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count() + offset_;
}

} // namespace engine
