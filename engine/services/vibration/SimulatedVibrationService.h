#pragma once
#include "engine/services/vibration/VibrationService.h"

#include <cstdint>
#include <vector>

namespace engine {

// A vibrator that remembers what it was asked (the window may shake for it). Times are real seconds of
// the frame clock.
class SimulatedVibrationService final : public VibrationService {
public:
    // The platform's short vibration lasts this long.
    static constexpr std::int64_t kShortMilliseconds = 400;

    struct Request {
        enum class Kind { Short, Timed, Pattern, Cancel };
        Kind kind;
        std::int64_t milliseconds = 0;
        std::vector<std::int64_t> pattern;
        int repeat = -1;
        int frame = 0;
    };

    void Vibrate() override;
    void VibrateFor(std::int64_t milliseconds) override;
    void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) override;
    void Cancel() override;
    bool HasVibrator() const override { return true; }

    // Whether the motor runs now.
    bool isVibrating() const;
    const std::vector<Request>& requests() const { return requests_; }

private:
    enum class Mode { Off, Steady, Pattern };
    void Start(Mode mode, Request r);

    std::vector<Request> requests_;
    Mode mode_ = Mode::Off;
    double start_ = 0;
    Request current_{Request::Kind::Cancel, 0, {}, -1, 0};
};

} // namespace engine
