/*
 * Writes a point in time as a culture's general date-and-time text, reads such text back, and
 * looks up English region names. FormatDateTime and ParseDateTime walk the same pattern from
 * PatternFor, one token or literal at a time, so a pattern added there needs its tokens known to
 * both loops. Local time here is UTC plus the fixed utcOffsetMinutes, with no daylight saving
 * rules. The process time zone is consulted only in LocalUtcOffsetMinutes.
 */
#include "engine/services/device/DeviceProfile.h"

#include <fmt/format.h>

#include <cctype>
#include <ctime>
#include <string>

namespace engine {
namespace {

struct Region {
    const char* code;
    const char* englishName;
};
// Searched from the top with an exact comparison, so codes must be upper case: "us" finds nothing.
constexpr Region kRegions[] = {
    {"US", "United States"}, {"GB", "United Kingdom"},
    {"DE", "Germany"},       {"FR", "France"},
    {"ES", "Spain"},         {"IT", "Italy"},
    {"BR", "Brazil"},        {"MX", "Mexico"},
    {"CA", "Canada"},        {"AU", "Australia"},
    {"IN", "India"},         {"ID", "Indonesia"},
    {"JP", "Japan"},         {"KR", "Korea"},
    {"CN", "China"},         {"VN", "Vietnam"},
    {"TH", "Thailand"},      {"PH", "Philippines"},
    {"RU", "Russia"},        {"TR", "Turkey"},
    {"PL", "Poland"},        {"NL", "Netherlands"},
    {"SE", "Sweden"},        {"EG", "Egypt"},
    {"SA", "Saudi Arabia"},  {"AE", "United Arab Emirates"},
    {"ZA", "South Africa"},  {"AR", "Argentina"},
};

// Patterns of the general date-and-time text: yyyy MM M dd d HH H hh h mm ss tt, anything else literal.
const char* PatternFor(std::string_view culture) {
    // A 12-hour pattern has to carry tt, because ParseDateTime takes an hour without AM or PM as a
    // 24-hour value.
    if (culture == "en-US") return "M/d/yyyy h:mm:ss tt";
    if (culture == "en-GB" || culture == "fr-FR") return "dd/MM/yyyy HH:mm:ss";
    if (culture == "de-DE") return "dd.MM.yyyy HH:mm:ss";
    if (culture == "ja-JP") return "yyyy/MM/dd H:mm:ss";
    // Names are compared whole and case-sensitively, so "en" and "en-us" also end up here.
    return "MM/dd/yyyy HH:mm:ss";
}

// Length of the token at the start of `p` (a run of one letter), or 0 for a literal.
std::size_t TokenLength(std::string_view p) {
    // The cast matters: isalpha is undefined for negative char values other than EOF.
    if (p.empty() || !std::isalpha(static_cast<unsigned char>(p[0]))) return 0;
    std::size_t n = 1;
    // "MM/dd" gives 2 for the month, then 0 for the slash, then 2 for the day.
    while (n < p.size() && p[n] == p[0])
        ++n;
    return n;
}

// Takes digits greedily from the front of `text`, at most maxDigits of them, and removes what it
// read. With limits 1 and 2, "123" yields 12 and leaves "3"; with a minimum of 2, "7/" fails. On
// failure neither `text` nor `out` is changed.
bool ReadNumber(std::string_view& text, int minDigits, int maxDigits, int& out) {
    int n = 0, digits = 0;
    while (digits < maxDigits && digits < static_cast<int>(text.size()) &&
           std::isdigit(static_cast<unsigned char>(text[digits]))) {
        n = n * 10 + (text[digits] - '0');
        ++digits;
    }
    if (digits < minDigits) return false;
    text.remove_prefix(digits);
    out = n;
    return true;
}

} // namespace

int DeviceProfile::LocalUtcOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving in force now: -18000
    // becomes -300. A profile takes this value once, when it is created.
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::string DeviceProfile::EnglishRegionName(std::string_view code) {
    for (const Region& r : kRegions)
        if (code == r.code) return r.englishName;
    // SetRegion still keeps an unknown code and only leaves the English name empty.
    return {};
}

// Keeps the two region fields in step; assigning regionName directly leaves the English name as it
// was.
void DeviceProfile::SetRegion(std::string_view code) {
    regionName = std::string(code);
    regionEnglishName = EnglishRegionName(code);
}

std::string DeviceProfile::FormatDateTime(TimePoint t) const {
    // The offset is added first so that gmtime_r, which applies no time zone, yields local fields.
    // With an offset of 120, 23:30 UTC becomes 01:30 on the next day.
    const std::time_t secs = std::chrono::system_clock::to_time_t(t) + utcOffsetMinutes * 60;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    std::string out;
    for (std::string_view p = PatternFor(cultureName); !p.empty();) {
        const std::size_t n = TokenLength(p);
        if (n == 0) {
            out += p[0];
            p.remove_prefix(1);
            continue;
        }
        const std::string_view tok = p.substr(0, n);
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
        if (tok == "yyyy")
            out += fmt::format("{:04}", tm.tm_year + 1900);
        else if (tok == "MM")
            out += fmt::format("{:02}", tm.tm_mon + 1);
        else if (tok == "M")
            out += std::to_string(tm.tm_mon + 1);
        else if (tok == "dd")
            out += fmt::format("{:02}", tm.tm_mday);
        else if (tok == "d")
            out += std::to_string(tm.tm_mday);
        else if (tok == "HH")
            out += fmt::format("{:02}", tm.tm_hour);
        else if (tok == "H")
            out += std::to_string(tm.tm_hour);
        else if (tok == "hh")
            out += fmt::format("{:02}", hour12);
        else if (tok == "h")
            out += std::to_string(hour12);
        else if (tok == "mm")
            out += fmt::format("{:02}", tm.tm_min);
        else if (tok == "ss")
            out += fmt::format("{:02}", tm.tm_sec);
        else if (tok == "tt")
            out += tm.tm_hour < 12 ? "AM" : "PM";
        else
            out += tok;
        p.remove_prefix(n);
    }
    return out;
}

// Consumes `text` in step with the pattern, checks the ranges, then converts local fields to UTC.
// The result has whole seconds, so a fraction in the time once formatted does not come back.
std::optional<DeviceProfile::TimePoint> DeviceProfile::ParseDateTime(std::string_view text) const {
    // The date fields start out of range, so a pattern that never set the month or day would be
    // rejected below.
    int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
    int pm = -1; // -1: 24-hour text
    for (std::string_view p = PatternFor(cultureName); !p.empty();) {
        const std::size_t n = TokenLength(p);
        if (n == 0) {
            if (text.empty() || text[0] != p[0]) return std::nullopt;
            text.remove_prefix(1);
            p.remove_prefix(1);
            continue;
        }
        const std::string_view tok = p.substr(0, n);
        p.remove_prefix(n);
        bool ok = true;
        // The token length is the minimum digit count for month, day and hour: "M" takes "3" or
        // "03", while "MM" takes only "03".
        if (tok == "yyyy")
            ok = ReadNumber(text, 4, 4, year);
        else if (tok == "MM" || tok == "M")
            ok = ReadNumber(text, static_cast<int>(n), 2, month);
        else if (tok == "dd" || tok == "d")
            ok = ReadNumber(text, static_cast<int>(n), 2, day);
        else if (tok == "HH" || tok == "H" || tok == "hh" || tok == "h")
            ok = ReadNumber(text, static_cast<int>(n), 2, hour);
        else if (tok == "mm")
            ok = ReadNumber(text, 2, 2, minute);
        else if (tok == "ss")
            ok = ReadNumber(text, 2, 2, second);
        else if (tok == "tt") {
            // substr may return fewer than two characters near the end of the text, which then
            // match neither marker. The comparison is case-sensitive.
            if (text.substr(0, 2) == "AM")
                pm = 0;
            else if (text.substr(0, 2) == "PM")
                pm = 1;
            else
                ok = false;
            if (ok) text.remove_prefix(2);
        }
        if (!ok) return std::nullopt;
    }
    // Leftover text is an error too. ReadNumber yields no negative values, so minutes and seconds
    // need only an upper bound.
    if (!text.empty() || month < 1 || month > 12 || day < 1 || day > 31 || minute > 59 || second > 59)
        return std::nullopt;
    if (pm >= 0) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        hour = hour % 12 + (pm ? 12 : 0);
    } else if (hour > 23) {
        return std::nullopt;
    }
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // timegm reads the fields as UTC and carries excess days over: February 31, 2023 turns into
    // March 3, which the comparison below notices.
    const std::time_t local = timegm(&tm);
    std::tm check{};
    gmtime_r(&local, &check);
    if (check.tm_mday != day || check.tm_mon != month - 1) return std::nullopt; // 2/31 and the like
    // Undoes the shift made in FormatDateTime: local 09:00 with an offset of 120 is 07:00 UTC.
    const std::time_t utc = local - utcOffsetMinutes * 60;
    return std::chrono::system_clock::from_time_t(utc);
}

} // namespace engine
