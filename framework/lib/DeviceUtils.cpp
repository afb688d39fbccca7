/*
 * Sorts screens into phone and tablet by shape and physical size. The versions without parameters
 * read the engine's current screen and pass it to the ones with parameters, which depend on
 * nothing else.
 */
#include "framework/lib/DeviceUtils.h"

#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>

namespace framework {

float DeviceUtils::DeviceDiagonalSizeInInches() {
    return DiagonalInches(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
}

DeviceType DeviceUtils::GetDeviceType() {
    return GetDeviceType(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
}

float DeviceUtils::DiagonalInches(int width, int height, float dpi) {
    // An unknown dpi (reported as 0) would make every screen infinitely large.
    if (dpi <= 0.f) return 0.f;
    const float w = static_cast<float>(width) / dpi;
    const float h = static_cast<float>(height) / dpi;
    return std::sqrt(w * w + h * h);
}

DeviceType DeviceUtils::GetDeviceType(int width, int height, float dpi) {
    const float longSide = static_cast<float>(std::max(width, height));
    const float shortSide = static_cast<float>(std::min(width, height));
    // Guards the division below against an empty screen.
    if (shortSide <= 0.f) return DeviceType::Phone;
    const float aspect = longSide / shortSide;
    // 2048 x 1536 at 264 dpi has aspect 1.33 and diagonal 2560 / 264 = 9.7 inches: a tablet. An
    // unknown dpi gives diagonal 0, hence a phone.
    return aspect < 1.6f && DiagonalInches(width, height, dpi) > 6.5f ? DeviceType::Tablet
                                                                      : DeviceType::Phone;
}

} // namespace framework
