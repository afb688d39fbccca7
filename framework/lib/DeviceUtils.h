#pragma once
#include "framework/lib/DeviceType.h"

namespace framework {

// The screen's physical size, from the engine's screen size in pixels and its dots per inch.
class DeviceUtils {
public:
    // 0 when the screen does not report its dpi.
    static float DeviceDiagonalSizeInInches();
    // Tablet: a squarer screen than 1.6 : 1 with a diagonal above 6.5 inches.
    static DeviceType GetDeviceType();
    // The same rule for a given screen (pixels and dpi).
    static DeviceType GetDeviceType(int width, int height, float dpi);
    static float DiagonalInches(int width, int height, float dpi);
};

} // namespace framework
