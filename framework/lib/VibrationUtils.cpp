/*
 * Forwards vibration requests with their arguments unchanged to the engine's vibration service,
 * which is looked up on each call, so no state is kept here.
 */
#include "framework/lib/VibrationUtils.h"

#include "engine/services/Services.h"

namespace framework {

void VibrationUtils::Vibrate() {
    engine::Services::Vibration().Vibrate();
}

void VibrationUtils::Vibrate(std::int64_t milliseconds) {
    engine::Services::Vibration().VibrateFor(milliseconds);
}

void VibrationUtils::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    engine::Services::Vibration().VibratePattern(pattern, repeat);
}

void VibrationUtils::Cancel() {
    engine::Services::Vibration().Cancel();
}

} // namespace framework
