#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace framework {

// A calendar date and time of day on the device's local clock (no time zone attached).
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Calendar time as whole seconds since 1 January 2015 local time, corrected by an offset to a server clock,
// and duration texts. "Now" is the engine's wall clock when a World runs (tests move it), else the system's.
class TimeUtils {
public:
    static constexpr DateTime Jan1st2015{std::chrono::local_days{std::chrono::year{2015} / 1 / 1}};
    static constexpr const char* dateFormat = "dd/MMM/yyyy";
    static constexpr const char* timeFormat = "HH:mm:ss";
    static constexpr int secondsPerDay = 86400;
    static constexpr int secondsPerMinute = 60;
    static constexpr int secondsPerHour = 3600;
    static constexpr int secondPerWeek = 604800;

    // Server time minus local time, in seconds (0 until Setup).
    static int deltaSecondsWithServer;

    static void Setup(int currentTimeServer);
    static std::uint64_t ConvertToTimeInSecond(DateTime time);
    static std::int64_t ConvertToTimeInSecondLong(DateTime time);
    static DateTime ConvertToDateTime(int seconds);
    static DateTime ConvertToDateTimeLong(std::int64_t seconds);
    static int GetCurrentTimeInSecond();
    static std::int64_t GetCurrentTimeInMilisecond();
    static DateTime GetCurrentDateTime();
    static std::int64_t GetTodayMidnightTimeInSecond();
    static std::int64_t GetMidnightTimeOfDate(DateTime date);
    static std::string GetDateTimeFormat();

    // The next date after `from` (a week later when `from` already is that day), same time of day.
    static DateTime NextDayOfWeek(DateTime from, DayOfWeek day);
    // "Sunday" for 0 to "Saturday" for 6; empty for anything else.
    static std::string GetDayOfWeekName(int day);
    // `dow` counts Monday 1 to Sunday 7, like the weekday of `date` they are measured from.
    static DateTime GetThisWeekDay(DateTime date, int dow);
    static DateTime GetNextWeekDay(DateTime date, int dow);
    static DateTime GetPreviousWeekDay(DateTime date, int dow);
    static DateTime StartOfWeek(DateTime dt, DayOfWeek startOfWeek);

    // "1d:1h", "1h:1m", "1m 30s", "45s"; "0s" for 0 or less.
    static std::string FormatTime(std::int64_t seconds);

    // The local clock now, without the server offset.
    static DateTime LocalNow();
};

} // namespace framework
