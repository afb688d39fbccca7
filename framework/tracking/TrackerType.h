#pragma once
#include <cstdint>

namespace framework {

// Which analytics trackers the tracking facade builds. Only CloudAnalytics has a tracker.
enum class TrackerType : std::uint8_t { CloudAnalytics = 0, AltAnalytics = 1 };

} // namespace framework
