#pragma once
#include <optional>
#include <string_view>

namespace framework {

// Where the MREC goes: one of the service's named positions, or a corner computed for the 300 by 250
// box (the *CenterCenter* values). Authored data may hold a value above 12, which places nothing.
enum class MRECPos : int {
    TopCenter = 0,
    BottomCenter = 1,
    CenterLeft = 2,
    CenterRigh = 3,
    Centered = 4,
    TopCenterCenter = 5,
    BottomCenterCenter = 6,
    CenterCenterLeft = 7,
    CenterCenterRigh = 8,
    TopLeft = 9,
    TopRight = 10,
    BottomLeft = 11,
    BottomRight = 12
};

// The value's name ("CenterRigh", ...); "" above 12.
const char* MRECPosName(MRECPos pos);
std::optional<MRECPos> ParseMRECPos(std::string_view name);

} // namespace framework
