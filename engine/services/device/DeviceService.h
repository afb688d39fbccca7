#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The device the game runs on: screen, region and culture, platform switch, application id.
class DeviceService {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~DeviceService() = default;

    virtual int screenWidth() const = 0;  // pixels
    virtual int screenHeight() const = 0; // pixels
    virtual float dpi() const = 0;
    // Pixels per density-independent unit (dpi / 160).
    virtual float density() const = 0;

    virtual std::string regionName() const = 0;        // two letters, e.g. "US"
    virtual std::string regionEnglishName() const = 0; // e.g. "United States"
    virtual std::string cultureName() const = 0;       // e.g. "en-US"
    // The culture's general date-and-time text of `t` in the device's local time.
    virtual std::string FormatDateTime(TimePoint t) const = 0;
    // Reads text written by FormatDateTime; none when it is not such a text.
    virtual std::optional<TimePoint> ParseDateTime(std::string_view text) const = 0;

    virtual bool isAndroid() const = 0;
    virtual bool isIOS() const = 0;
    virtual std::string applicationId() const = 0;
};

} // namespace engine
