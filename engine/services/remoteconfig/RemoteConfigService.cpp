/*
 * Names the remote configuration enums and converts a value's text to a number or boolean. The
 * conversions ignore surrounding whitespace and do not throw on malformed text, but give 0 or
 * false.
 */
#include "engine/services/remoteconfig/RemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

// The result is a view into the caller's characters and must not outlive them.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

} // namespace

const char* LastFetchStatusName(LastFetchStatus s) {
    switch (s) {
    case LastFetchStatus::Success:
        return "Success";
    case LastFetchStatus::Failure:
        return "Failure";
    case LastFetchStatus::Pending:
        return "Pending";
    }
    // Covers values outside the enumerators.
    return "?";
}

const char* FetchFailureReasonName(FetchFailureReason r) {
    switch (r) {
    case FetchFailureReason::Invalid:
        return "Invalid";
    case FetchFailureReason::Throttled:
        return "Throttled";
    case FetchFailureReason::Error:
        return "Error";
    }
    return "?";
}

const char* TaskStatusName(TaskStatus s) {
    switch (s) {
    case TaskStatus::Completed:
        return "Completed";
    case TaskStatus::Faulted:
        return "Faulted";
    case TaskStatus::Canceled:
        return "Canceled";
    }
    return "?";
}

std::int64_t ConfigValue::LongValue() const {
    std::string_view s = Trim(text);
    // from_chars does not accept a leading plus sign, so "+5" needs it removed.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number that fits: "12abc", "1.5" and an overflowing value all give
    // 0.
    return ec == std::errc() && end == s.data() + s.size() ? v : 0;
}

double ConfigValue::DoubleValue() const {
    // strtod needs a terminated string, which a trimmed view does not guarantee.
    const std::string s(Trim(text));
    if (s.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // Trailing characters make the result 0, as in "1.5x". Unlike LongValue, strtod accepts
    // hexadecimal: "0x10" gives 16 here and 0 there.
    return end == s.c_str() + s.size() ? v : 0;
}

bool ConfigValue::BooleanValue() const {
    std::string s(Trim(text));
    // Lower-cases the copy, so " YES " counts as true while the stored text keeps its form.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    // Anything not listed is false, including empty text and "2".
    return s == "1" || s == "true" || s == "t" || s == "yes" || s == "y" || s == "on";
}

} // namespace engine
