// Numbers and times on the command line: plain decimal, finite, and within what the clock can show.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using e2e::GameRun;
using e2e::RunGame;

// Each case passes nothing but the bad option and its value. The exit code only has to be nonzero,
// while the message must appear somewhere in stderr.
TEST(CommandLineNumbers, OnlyPlainFiniteDecimalsAndClockYearsAreTaken) {
    // strtod alone would take most of the --seconds cases: it reads nan, inf and hex, skips
    // leading space and turns 1e999 into infinity.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--seconds", "nan"}, "--seconds needs a number"},
        {{"--seconds", "inf"}, "--seconds needs a number"},
        {{"--seconds", "0x10"}, "--seconds needs a number"},
        {{"--seconds", "1e999"}, "--seconds needs a number"},
        {{"--seconds", " 2"}, "--seconds needs a number"},
        {{"--frames", "0x10"}, "--frames needs a whole number"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--now", "1677-01-01T00:00:00"}, "--now: the year must be within 1970-9999"},
        {{"--now", "1969-12-31T23:59:59"}, "--now: the year must be within 1970-9999"},
        {{"--now", "0000-01-01T00:00:00"}, "--now: the year must be within 1970-9999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        const GameRun r = RunGame(c.args);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(CommandLineNumbers, TheLastYearsOfTheClockRunAndShowInTheDump) {
    engine::testing::TempDir dir;
    const std::string dump = dir.path() + "/dump.json";
    // 2263 lies past April 2262, where signed 64-bit nanoseconds counted from 1970 run out.
    for (const char* now : {"9999-12-30T12:00:00", "1970-01-01T00:00:00", "2263-06-01T00:00:00"}) {
        SCOPED_TRACE(now);
        const GameRun r = RunGame({"--headless", "--frames", "3", "--seconds", "1.5", "--now", now,
                                   "--data-dir", dir.path() + "/data", "--dump-state", dump});
        // Stops at the first failed run, because the rounds share one dump path and a stale file
        // could be read next.
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // Nineteen characters reach from the year to the seconds, so the dumped clock must still
        // be within its starting second.
        EXPECT_EQ(e2e::ReadJson(dump)["now"].get<std::string>().substr(0, 19), now);
    }
}
