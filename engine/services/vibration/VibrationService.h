#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// The device's vibrator.
class VibrationService {
public:
    virtual ~VibrationService() = default;
    // The platform's short vibration.
    virtual void Vibrate() = 0;
    virtual void VibrateFor(std::int64_t milliseconds) = 0;
    // Alternating off and on times in milliseconds, starting with off; `repeat` is the index to loop back
    // to, or -1 to play the pattern once.
    virtual void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
    virtual bool HasVibrator() const = 0;
};

} // namespace engine
