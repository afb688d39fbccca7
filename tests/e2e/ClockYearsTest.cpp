// The ends of what --now takes: the clock runs there and the dump shows it.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using e2e::GameRun;
using e2e::RunGame;

TEST(ClockYears, TheLastYearsOfTheClockRunAndShowInTheDump) {
    engine::testing::TempDir dir;
    const std::string dump = dir.path() + "/dump.json";
    for (const char* now : {"9999-12-30T12:00:00", "1970-01-01T00:00:00", "2263-06-01T00:00:00"}) {
        SCOPED_TRACE(now);
        const GameRun r = RunGame({"--headless", "--frames", "3", "--seconds", "1.5", "--now", now,
                                   "--data-dir", dir.path() + "/data", "--dump-state", dump});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(e2e::ReadJson(dump)["now"].get<std::string>().substr(0, 19), now);
    }
}
