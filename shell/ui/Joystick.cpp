/*
 * Snaps one axis of the stick's input to -1, 0 or 1.
 */
#include "shell/ui/Joystick.h"

#include <algorithm>
#include <cmath>

namespace shell {

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return value;
    const float sign = value > 0 ? 1.f : -1.f;
    if (axisOptions != AxisOptions::Both) return sign;
    const float length = std::sqrt(input.x * input.x + input.y * input.y);
    if (length == 0) return 0;
    // Measured from straight up (0) to straight down (180). Input (0.3, 0.9) gives about 18
    // degrees, so horizontal reads 0 and vertical 1.
    const float angle = std::acos(std::clamp(input.y / length, -1.f, 1.f)) * 180.f / 3.14159265f;
    if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0.f : sign;
    if (snapAxis == AxisOptions::Vertical) return angle > 67.5f && angle < 112.5f ? 0.f : sign;
    return value;
}

} // namespace shell
