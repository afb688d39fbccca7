#pragma once
#include "engine/services/device/DeviceProfile.h"
#include "engine/services/device/DeviceService.h"

namespace engine {

// The device as the simulation reports it: the screen is the engine's Screen (the window keeps it up to
// date), everything else is whatever `profile` says.
class SimulatedDeviceService final : public DeviceService {
public:
    SimulatedDeviceService();

    DeviceProfile profile;

    int screenWidth() const override;
    int screenHeight() const override;
    float dpi() const override;
    float density() const override;
    std::string regionName() const override { return profile.regionName; }
    std::string regionEnglishName() const override { return profile.regionEnglishName; }
    std::string cultureName() const override { return profile.cultureName; }
    std::string FormatDateTime(TimePoint t) const override { return profile.FormatDateTime(t); }
    std::optional<TimePoint> ParseDateTime(std::string_view text) const override {
        return profile.ParseDateTime(text);
    }
    bool isAndroid() const override { return !profile.isIOS; }
    bool isIOS() const override { return profile.isIOS; }
    std::string applicationId() const override { return profile.applicationId; }
};

} // namespace engine
