/*
 * Gives tests a device they set up by assigning public members, before or between calls, since the
 * answers are computed from the current values. Construction adjusts `profile` after its own
 * defaults have been applied.
 */
#pragma once
#include "engine/services/FakeScript.h"
#include "engine/services/device/DeviceProfile.h"
#include "engine/services/device/DeviceService.h"

namespace engine {

// A device for tests: answers from its fields and `profile`, and records every question in `script`.
class FakeDeviceService final : public DeviceService {
public:
    int width = 1080;
    int height = 1920;
    float dotsPerInch = 420.f;
    DeviceProfile profile;
    // Mutable because the const query methods record their calls here.
    mutable FakeScript script;

    FakeDeviceService();
    int screenWidth() const override;
    int screenHeight() const override;
    float dpi() const override;
    float density() const override;
    std::string regionName() const override;
    std::string regionEnglishName() const override;
    std::string cultureName() const override;
    std::string FormatDateTime(TimePoint t) const override;
    std::optional<TimePoint> ParseDateTime(std::string_view text) const override;
    bool isAndroid() const override;
    bool isIOS() const override;
    std::string applicationId() const override;
};

} // namespace engine
