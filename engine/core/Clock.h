#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

// Drives the frame loop: how much real time the next frame covers.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Returns the real seconds that passed since the previous frame (may wait to hold the target rate).
    virtual double NextFrame(int targetFrameRate) = 0;
};

// Every frame covers exactly `step` seconds (1/targetFrameRate when step is 0). Never sleeps.
class FixedStepClock final : public FrameClock {
public:
    explicit FixedStepClock(double step = 0.0) : step_(step) {}
    double NextFrame(int targetFrameRate) override;
    void SetStep(double s) { step_ = s; }

private:
    double step_;
};

// The machine's steady clock, sleeping to hold the target frame rate when asked to.
class RealClock final : public FrameClock {
public:
    explicit RealClock(bool holdRate = true) : holdRate_(holdRate) {}
    double NextFrame(int targetFrameRate) override;

private:
    bool holdRate_;
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};

// "Now" as the game sees it. Either the system clock plus an offset, or a set start that advances with
// the frame clock. Tests and scripts move it, backwards too. It never leaves kEarliest..kLatest, so every
// date format shows it in four-digit years in any time zone and no conversion of it overflows.
class WallClock {
public:
    // Milliseconds: nanoseconds since the epoch end in the year 2262.
    using time_point = std::chrono::sys_time<std::chrono::milliseconds>;
    static constexpr double kEarliest = -86400.0;     // 1969-12-31T00:00:00Z
    static constexpr double kLatest = 253402214399.0; // 9999-12-30T23:59:59Z
    time_point Now() const;
    double NowSeconds() const; // seconds since the Unix epoch
    // From now on, Now() = start + (frame-clock real time since this call).
    void SetNowFollowingFrames(double startEpochSeconds);
    void SetNowFollowingFrames(std::chrono::sys_seconds start) {
        SetNowFollowingFrames(static_cast<double>(start.time_since_epoch().count()));
    }
    void SetNowFollowingFrames(std::chrono::system_clock::time_point start) {
        SetNowFollowingFrames(std::chrono::duration<double>(start.time_since_epoch()).count());
    }
    // A step that is not finite is ignored.
    void Advance(double seconds);
    bool followsFrames() const { return follows_; }

private:
    bool follows_ = false;
    double offset_ = 0;  // system-clock mode
    double base_ = 0;    // frame mode: epoch seconds at baseReal_
    double baseReal_ = 0;
};

// Monotonic seconds since start-up. Settable in tests.
class MonotonicClock {
public:
    double Seconds() const;
    void Advance(double s) { offset_ += s; }

private:
    double offset_ = 0;
};

} // namespace engine
