#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The values a device reports, settable by the window, script runners and tests. The defaults are a
// 1080 by 1920 Android phone at 420 dpi in the United States.
struct DeviceProfile {
    using TimePoint = std::chrono::system_clock::time_point;

    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 420.f;
    std::string regionName = "US";
    std::string regionEnglishName = "United States";
    // Cultures with their own date-and-time text: en-US, en-GB, de-DE, fr-FR, ja-JP; any other name
    // writes the invariant form (MM/dd/yyyy HH:mm:ss).
    std::string cultureName = "en-US";
    int utcOffsetMinutes = LocalUtcOffsetMinutes();
    bool isIOS = false;
    std::string applicationId;

    float density() const { return dpi / 160.f; }
    // Sets the region by its two-letter name; the English name comes from a small table ("" when unknown).
    void SetRegion(std::string_view twoLetterName);
    std::string FormatDateTime(TimePoint t) const;
    std::optional<TimePoint> ParseDateTime(std::string_view text) const;

    static int LocalUtcOffsetMinutes();
    static std::string EnglishRegionName(std::string_view twoLetterName);
};

} // namespace engine
