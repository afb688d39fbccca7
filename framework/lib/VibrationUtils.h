#pragma once
#include <cstdint>
#include <vector>

namespace framework {

// The device's vibrator, through the engine's vibration service.
class VibrationUtils {
public:
    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);
    // Off and on times in milliseconds, starting with off; `repeat` is the index to loop back to, or -1.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void Cancel();
    static bool HasVibrator() { return true; }
    static bool isAndroid() { return true; }
};

} // namespace framework
