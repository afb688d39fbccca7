/*
 * Converts between local calendar time and second counts from the 2015 epoch, and does weekday
 * arithmetic and duration texts. The current-time getters start from LocalNow and add the shared
 * server offset, which Setup derives by comparing the server's count with the local one. Midnights
 * and week starts come from flooring to whole days.
 */
#include "framework/core/TimeUtils.h"

#include "engine/core/World.h"

#include <fmt/format.h>

#include <ctime>

namespace framework {

using namespace std::chrono;

int TimeUtils::deltaSecondsWithServer = 0;

namespace {
std::int64_t SecondsSinceEpoch(DateTime t) {
    // Floor rounds toward the past, so half a second before the epoch gives -1, not 0.
    return floor<seconds>(t - TimeUtils::Jan1st2015).count();
}

int IsoWeekday(DateTime t) {
    return static_cast<int>(weekday{floor<days>(t)}.iso_encoding());
} // Mon 1..Sun 7
int WeekdayFromSunday(DateTime t) {
    return static_cast<int>(weekday{floor<days>(t)}.c_encoding());
}
} // namespace

DateTime TimeUtils::LocalNow() {
    // The wall clock's own milliseconds: it may stand past what system_clock's nanoseconds hold.
    const sys_time<milliseconds> now = engine::World::TryCurrent()
                                           ? engine::World::Current().wallClock().Now()
                                           : floor<milliseconds>(system_clock::now());
    const std::time_t t = static_cast<std::time_t>(floor<seconds>(now).time_since_epoch().count());
    std::tm tm{};
    localtime_r(&t, &tm);
    const auto date = local_days{year{tm.tm_year + 1900} / (tm.tm_mon + 1) / tm.tm_mday};
    // The remainder keeps the sign of its dividend: 1 ms before 1970 gives -1, lifted to 999 to
    // match the floored second above.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    return date + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec} +
           (ms.count() < 0 ? ms + 1000ms : ms);
}

// `currentTimeServer` must count from the same 2015 epoch. LocalNow leaves the offset out, so a
// second call replaces the old offset instead of stacking on it.
void TimeUtils::Setup(int currentTimeServer) {
    deltaSecondsWithServer = currentTimeServer - static_cast<int>(SecondsSinceEpoch(LocalNow()));
}

// Times before the epoch clamp to 0, since an unsigned count would wrap; the Long form keeps them
// negative.
std::uint64_t TimeUtils::ConvertToTimeInSecond(DateTime time) {
    const std::int64_t s = SecondsSinceEpoch(time);
    return s > 0 ? static_cast<std::uint64_t>(s) : 0;
}

std::int64_t TimeUtils::ConvertToTimeInSecondLong(DateTime time) {
    return SecondsSinceEpoch(time);
}

DateTime TimeUtils::ConvertToDateTime(int s) {
    return Jan1st2015 + seconds{s};
}

DateTime TimeUtils::ConvertToDateTimeLong(std::int64_t s) {
    return Jan1st2015 + seconds{s};
}

int TimeUtils::GetCurrentTimeInSecond() {
    return static_cast<int>(SecondsSinceEpoch(LocalNow())) + deltaSecondsWithServer;
}

std::int64_t TimeUtils::GetCurrentTimeInMilisecond() {
    // The offset is widened before multiplying: 3,000,000 seconds in milliseconds would overflow a
    // 32-bit int.
    return duration_cast<milliseconds>(LocalNow() - Jan1st2015).count() +
           static_cast<std::int64_t>(deltaSecondsWithServer) * 1000;
}

DateTime TimeUtils::GetCurrentDateTime() {
    return LocalNow() + seconds{deltaSecondsWithServer};
}

std::int64_t TimeUtils::GetTodayMidnightTimeInSecond() {
    return GetMidnightTimeOfDate(GetCurrentDateTime());
}

std::int64_t TimeUtils::GetMidnightTimeOfDate(DateTime date) {
    return SecondsSinceEpoch(DateTime{floor<days>(date)});
}

std::string TimeUtils::GetDateTimeFormat() {
    return std::string(dateFormat) + " " + timeFormat;
}

DateTime TimeUtils::NextDayOfWeek(DateTime from, DayOfWeek day) {
    // Adding 7 keeps the difference from going negative: Friday (5) to Monday (1) gives (1 - 5 +
    // 7) % 7 = 3 days.
    int ahead = (static_cast<int>(day) - WeekdayFromSunday(from) + 7) % 7;
    if (ahead == 0) ahead = 7;
    return from + days{ahead};
}

std::string TimeUtils::GetDayOfWeekName(int day) {
    static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    return day >= 0 && day < 7 ? names[day] : "";
}

// Weeks run Monday to Sunday: a Sunday (7) with `dow` 1 moves back 6 days, not forward 1. The time
// of day is kept.
DateTime TimeUtils::GetThisWeekDay(DateTime date, int dow) {
    return date + days{dow - IsoWeekday(date)};
}
DateTime TimeUtils::GetNextWeekDay(DateTime date, int dow) {
    return GetThisWeekDay(date, dow) + days{7};
}
DateTime TimeUtils::GetPreviousWeekDay(DateTime date, int dow) {
    return GetThisWeekDay(date, dow) - days{7};
}

DateTime TimeUtils::StartOfWeek(DateTime dt, DayOfWeek startOfWeek) {
    // Wednesday (3) with a Saturday start (6) goes back (3 - 6 + 7) % 7 = 4 days; a date on the
    // start day goes back 0.
    const int back = (WeekdayFromSunday(dt) - static_cast<int>(startOfWeek) + 7) % 7;
    return DateTime{floor<days>(dt) - days{back}};
}

// The early returns keep at most two units: 90061 seconds is 1d 1h 1m 1s and gives "1d:1h".
std::string TimeUtils::FormatTime(std::int64_t t) {
    if (t <= 0) return "0s";
    const std::int64_t d = t / secondsPerDay, h = t % secondsPerDay / secondsPerHour,
                       m = t % secondsPerHour / secondsPerMinute, s = t % secondsPerMinute;
    std::string out;
    if (d > 0) out += fmt::format("{}d:", d);
    if (h > 0) {
        out += fmt::format("{}h", h);
        if (d > 0) return out;
        out += ':';
    }
    if (m > 0) {
        out += fmt::format("{}m", m);
        if (d > 0 || h > 0) return out;
        out += ' ';
    }
    if (s > 0) out += fmt::format("{}s", s);
    return out;
}

} // namespace framework
