/*
 * Converts between MRECPos values and their names through one table used in both directions.
 */
#include "framework/ads/MRECPos.h"

#include <iterator>

namespace framework {

namespace {
// The index is the enum value, so the order must match MRECPos: entry 3 is "CenterRigh" because
// CenterRigh is 3.
constexpr const char* kNames[] = {
    "TopCenter",       "BottomCenter",       "CenterLeft",       "CenterRigh",       "Centered",
    "TopCenterCenter", "BottomCenterCenter", "CenterCenterLeft", "CenterCenterRigh", "TopLeft",
    "TopRight",        "BottomLeft",         "BottomRight"};
}

const char* MRECPosName(MRECPos pos) {
    const int i = static_cast<int>(pos);
    return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "";
}

std::optional<MRECPos> ParseMRECPos(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i]) return static_cast<MRECPos>(i);
    return std::nullopt;
}

} // namespace framework
