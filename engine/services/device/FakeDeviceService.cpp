/*
 * Each query first records its name, and its argument if it has one, in `script`, then answers
 * from the public fields or `profile`. Date text goes through the real DeviceProfile code, so only
 * the inputs are faked.
 */
#include "engine/services/device/FakeDeviceService.h"

namespace engine {

FakeDeviceService::FakeDeviceService() {
    // Overwrites the machine's own offset, which the profile's initializer has already read, so
    // expected texts do not depend on where the tests run.
    profile.utcOffsetMinutes = 0; // tests read times in UTC unless they say otherwise
    profile.applicationId = "com.ninefold.test";
}

int FakeDeviceService::screenWidth() const {
    script.Call("screenWidth");
    return width;
}
int FakeDeviceService::screenHeight() const {
    script.Call("screenHeight");
    return height;
}
float FakeDeviceService::dpi() const {
    script.Call("dpi");
    return dotsPerInch;
}
float FakeDeviceService::density() const {
    script.Call("density");
    // Computed from dotsPerInch, so the two cannot disagree: 420 gives 2.625.
    return dotsPerInch / 160.f;
}
std::string FakeDeviceService::regionName() const {
    script.Call("regionName");
    return profile.regionName;
}
std::string FakeDeviceService::regionEnglishName() const {
    script.Call("regionEnglishName");
    return profile.regionEnglishName;
}
std::string FakeDeviceService::cultureName() const {
    script.Call("cultureName");
    return profile.cultureName;
}
std::string FakeDeviceService::FormatDateTime(TimePoint t) const {
    // Recorded in whole seconds since the epoch; the formatter still gets the full time point.
    script.Call("FormatDateTime", static_cast<long long>(std::chrono::system_clock::to_time_t(t)));
    return profile.FormatDateTime(t);
}
std::optional<DeviceService::TimePoint> FakeDeviceService::ParseDateTime(std::string_view text) const {
    script.Call("ParseDateTime", std::string(text));
    return profile.ParseDateTime(text);
}
bool FakeDeviceService::isAndroid() const {
    script.Call("isAndroid");
    // Derived from the same flag as isIOS, so exactly one platform is reported.
    return !profile.isIOS;
}
bool FakeDeviceService::isIOS() const {
    script.Call("isIOS");
    return profile.isIOS;
}
std::string FakeDeviceService::applicationId() const {
    script.Call("applicationId");
    return profile.applicationId;
}

} // namespace engine
