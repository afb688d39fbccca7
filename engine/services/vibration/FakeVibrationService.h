/*
 * Logs vibrator calls as script entries for tests to inspect, and simulates no timing.
 */
#pragma once
#include "engine/services/FakeScript.h"
#include "engine/services/vibration/VibrationService.h"

#include <fmt/ranges.h>

namespace engine {

// A vibrator for tests: records every call in `script`.
class FakeVibrationService final : public VibrationService {
public:
    // Only what HasVibrator answers; the other calls are recorded whatever it says.
    bool hasVibrator = true;
    // Mutable because the const HasVibrator records its call too.
    mutable FakeScript script;

    void Vibrate() override { script.Call("Vibrate"); }
    void VibrateFor(std::int64_t milliseconds) override { script.Call("VibrateFor", milliseconds); }
    void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) override {
        // The pattern is logged as one comma-joined argument, {0, 100, 50} as "0,100,50".
        script.Call("VibratePattern", fmt::format("{}", fmt::join(pattern, ",")), repeat);
    }
    void Cancel() override { script.Call("Cancel"); }
    bool HasVibrator() const override {
        script.Call("HasVibrator");
        return hasVibrator;
    }
};

} // namespace engine
