/*
 * Checks the shared wait objects for coroutines, the text form of durations, the calendar helpers
 * and the clock offset to a server. The wait tests run a Waiter coroutine on simulated time and
 * read the moment at which it finished. The calendar tests work on one fixed Thursday, so the
 * expected dates can be worked out by hand. The server test changes a static offset and must put
 * it back for whatever runs next in the process.
 */
#include "framework/core/TimeUtils.h"
#include "framework/core/WaitUtils.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace engine;
using framework::DateTime;
using framework::DayOfWeek;
using framework::TimeUtils;
using framework::WaitUtils;

namespace {
class Waiter : public Behaviour {
public:
    // A negative value means that the coroutine has not finished yet; the paused test relies on
    // this.
    double doneAt = -1;
    IEnumerator Body() {
        // The same static wait object is awaited by each routine, so the start time of a wait must
        // not be stored as if there were one user.
        co_await WaitUtils::Wait1Sec;
        doneAt = Time::timeAsDouble();
    }
};
} // namespace

TEST(WaitUtilsTest, RoutinesSharingAWaitEachWaitTheirOwnDuration) {
    engine::testing::Harness h;
    auto* early = GameObject::Create("early")->AddComponent<Waiter>();
    auto* late = GameObject::Create("late")->AddComponent<Waiter>();
    early->StartCoroutine(early->Body());
    h.StepSeconds(0.5);
    const double lateStart = Time::timeAsDouble();
    late->StartCoroutine(late->Body());
    // Late starts at about 0.5 and should end at about 1.5, well within the 2.5 seconds stepped in
    // total.
    h.StepSeconds(2.0);
    EXPECT_NEAR(early->doneAt, 1.0, 0.02);
    EXPECT_NEAR(late->doneAt, lateStart + 1.0, 0.02);
}

TEST(WaitUtilsTest, TimedWaitsHoldWhileTheGameIsPaused) {
    engine::testing::Harness h;
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->Body());
    Time::SetTimeScale(0);
    h.StepSeconds(3.0);
    // Three seconds were stepped at a time scale of 0, and the one-second wait has not run out, so
    // it counts scaled time.
    EXPECT_LT(w->doneAt, 0);
    Time::SetTimeScale(1);
    h.StepSeconds(1.1);
    EXPECT_GT(w->doneAt, 0);
}

TEST(TimeUtilsTest, FormatTime) {
    // At most two units are shown, and units that are zero are left out: 3661 gives 1h:1m without
    // its last second, and 86401 gives 1d:1s. A lone hour or day keeps its colon, and a negative
    // duration reads as zero.
    const std::pair<long long, const char*> cases[] = {
        {0, "0s"},       {-5, "0s"},       {45, "45s"},    {90, "1m 30s"},   {3600, "1h:"},
        {3661, "1h:1m"}, {90000, "1d:1h"}, {86400, "1d:"}, {86401, "1d:1s"}, {7260, "2h:1m"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeUtils::FormatTime(seconds), text) << seconds;
}

TEST(TimeUtilsTest, CalendarHelpers) {
    using namespace std::chrono;
    const DateTime thu = DateTime{local_days{year{2015} / 1 / 1}} + hours{10}; // a Thursday, 10:00
    // Ten hours are 36000 seconds, so counting starts at midnight on 1 January 2015.
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(thu), 36000u);
    EXPECT_EQ(TimeUtils::ConvertToDateTime(36000), thu);
    // Two days later at 10:00 gives two full days, 172800 seconds, with the ten hours dropped.
    EXPECT_EQ(TimeUtils::GetMidnightTimeOfDate(thu + days{2}), 2 * 86400);

    EXPECT_EQ(TimeUtils::NextDayOfWeek(thu, DayOfWeek::Friday), thu + days{1});
    EXPECT_EQ(TimeUtils::NextDayOfWeek(thu, DayOfWeek::Thursday), thu + days{7}) << "strictly after";
    // The start of the week is cut to midnight, whereas the week-day helpers below keep the time
    // of 10:00.
    EXPECT_EQ(TimeUtils::StartOfWeek(thu, DayOfWeek::Monday), DateTime{local_days{year{2014} / 12 / 29}});
    EXPECT_EQ(TimeUtils::GetThisWeekDay(thu, 1), thu - days{3});
    // Day 7 is the Sunday that closes a week. This week's is 4 January, so next week's is 11
    // January, ten days on.
    EXPECT_EQ(TimeUtils::GetNextWeekDay(thu, 7), thu + days{10});
    EXPECT_EQ(TimeUtils::GetPreviousWeekDay(thu, 4), thu - days{7});
    // Names count from 0 for Sunday, unlike the week-day helpers above, where Sunday is 7.
    EXPECT_EQ(TimeUtils::GetDayOfWeekName(0), "Sunday");
    EXPECT_EQ(TimeUtils::GetDayOfWeekName(6), "Saturday");
    EXPECT_EQ(TimeUtils::GetDayOfWeekName(7), "");
    EXPECT_EQ(TimeUtils::GetDateTimeFormat(), "dd/MMM/yyyy HH:mm:ss");
}

TEST(TimeUtilsTest, ServerOffsetFollowsTheWallClock) {
    engine::testing::Harness h;
    const int local = TimeUtils::GetCurrentTimeInSecond();
    TimeUtils::Setup(local + 120);
    EXPECT_NEAR(TimeUtils::GetCurrentTimeInSecond(), local + 120, 1);
    h.AdvanceWallClock(3600);
    // The offset of 120 stays in place while the clock moves on by 3600, which makes 3720. The
    // tolerance covers a second that turns over between two readings.
    EXPECT_NEAR(TimeUtils::GetCurrentTimeInSecond(), local + 3720, 1);
    EXPECT_NEAR(static_cast<double>(TimeUtils::GetCurrentTimeInMilisecond()), (local + 3720) * 1000.0, 1500);
    // The offset is static and would otherwise shift the time seen by later tests by two minutes.
    TimeUtils::deltaSecondsWithServer = 0;
}
