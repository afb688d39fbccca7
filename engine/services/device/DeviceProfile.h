#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where and what the device is, settable by script runners and tests: region, culture, local time
// offset, platform switch, application id. The defaults are an Android phone in the United States.
struct DeviceProfile {
    using TimePoint = std::chrono::system_clock::time_point;

    std::string regionName = "US";
    std::string regionEnglishName = "United States";
    // Cultures with their own date-and-time text: en-US, en-GB, de-DE, fr-FR, ja-JP; any other name
    // writes the invariant form (MM/dd/yyyy HH:mm:ss).
    std::string cultureName = "en-US";
    int utcOffsetMinutes = LocalUtcOffsetMinutes();
    bool isIOS = false;
    std::string applicationId;

    // Sets the region by its two-letter name; the English name comes from a small table ("" when unknown).
    void SetRegion(std::string_view twoLetterName);
    std::string FormatDateTime(TimePoint t) const;
    std::optional<TimePoint> ParseDateTime(std::string_view text) const;

    static int LocalUtcOffsetMinutes();
    static std::string EnglishRegionName(std::string_view twoLetterName);
};

} // namespace engine
