#pragma once

namespace framework {

// Progress t / duration; 1 for an empty span (rather than a division by zero).
inline float SpanFraction(float t, float duration) {
    return duration > 0.f ? t / duration : 1.f;
}

// A delay followed by a span of time, stepped with deltas: the clock of the fade and interpolation
// processes. `t` restarts at 0 when the delay is over.
struct DelayedSpan {
    enum class Step { Waiting, Running, Done };

    float delay = 0.f;
    float duration = 0.f;
    float t = 0.f;
    bool waiting = false;

    void Reset(float newDelay, float newDuration) {
        delay = newDelay;
        duration = newDuration;
        t = 0.f;
        waiting = newDelay > 0.f;
    }
    Step Advance(float dt) {
        t += dt;
        if (waiting) {
            if (t < delay) return Step::Waiting;
            waiting = false;
            t = 0.f;
        }
        return t >= duration ? Step::Done : Step::Running;
    }
    float Fraction() const { return SpanFraction(t, duration); }
};

} // namespace framework
