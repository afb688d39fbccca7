/*
 * Keeps a log of vibration requests and works out from the clock whether the motor would be
 * running. The request methods all go through Start, which replaces the current request, and
 * isVibrating derives its answer from mode_, start_ and current_ without any per-frame update.
 */
#include "engine/services/vibration/SimulatedVibrationService.h"

#include "engine/core/Time.h"

#include <cmath>
#include <numeric>

namespace engine {

void SimulatedVibrationService::Start(Mode mode, Request r) {
    r.frame = Time::frameCount();
    mode_ = mode;
    start_ = Time::unscaledTimeAsDouble();
    current_ = r;
    // Moves `r` away, so it has to follow the copy into current_.
    requests_.push_back(std::move(r));
}

void SimulatedVibrationService::Vibrate() {
    Start(Mode::Steady, {Request::Kind::Short, kShortMilliseconds, {}, -1, 0});
}

void SimulatedVibrationService::VibrateFor(std::int64_t milliseconds) {
    Start(Mode::Steady, {Request::Kind::Timed, milliseconds, {}, -1, 0});
}

void SimulatedVibrationService::VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) {
    // An index outside the pattern means no loop: with four entries, a repeat of 4 is stored as
    // -1.
    const int loopFrom = repeat >= 0 && repeat < static_cast<int>(pattern.size()) ? repeat : -1;
    const auto total = std::accumulate(pattern.begin(), pattern.end(), std::int64_t{0});
    Start(Mode::Pattern, {Request::Kind::Pattern, total, pattern, loopFrom, 0});
}

void SimulatedVibrationService::Cancel() {
    Start(Mode::Off, {Request::Kind::Cancel, 0, {}, -1, 0});
}

bool SimulatedVibrationService::isVibrating() const {
    double t = (Time::unscaledTimeAsDouble() - start_) * 1000.0;
    if (mode_ == Mode::Steady) return t < static_cast<double>(current_.milliseconds);
    if (mode_ != Mode::Pattern) return false;
    // Off, on, off, on... once through, then round and round from the repeat index.
    const auto& p = current_.pattern;
    // Takes segment lengths off `t` until it falls inside one; odd indexes are the on times.
    for (std::size_t i = 0; i < p.size(); t -= static_cast<double>(p[i]), ++i)
        if (t < static_cast<double>(p[i])) return i % 2 == 1;
    if (current_.repeat < 0) return false;
    const auto loop = std::accumulate(p.begin() + current_.repeat, p.end(), std::int64_t{0});
    // A loop without length would make the fmod below divide by zero.
    if (loop <= 0) return false;
    // For {100, 200, 50, 50} with repeat 2 at 470 ms, the first pass leaves 70 and the loop is 100
    // long; 70 passes entry 2 and lands 20 into entry 3, which is on.
    t = std::fmod(t, static_cast<double>(loop));
    for (std::size_t i = static_cast<std::size_t>(current_.repeat); i < p.size();
         t -= static_cast<double>(p[i]), ++i)
        if (t < static_cast<double>(p[i])) return i % 2 == 1;
    return false;
}

} // namespace engine
