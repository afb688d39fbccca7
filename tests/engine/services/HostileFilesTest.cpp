// Files of the data directory that are not what they should be: the services fall back, never throw or hang.
#include "engine/core/Clock.h"
#include "engine/services/Services.h"
#include "engine/services/analytics/SimulatedAnalyticsService.h"
#include "engine/services/remoteconfig/SimulatedRemoteConfigService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>

using namespace engine;
using engine::testing::Harness;
using engine::testing::HarnessOptions;
using engine::testing::TempDir;

namespace {

// The options hold the path only, so the TempDir has to outlive the Harness. The tests declare the
// directory first, which makes it the last to be destroyed.
HarnessOptions InDir(const TempDir& dir) {
    HarnessOptions o;
    o.dataDir = dir.path();
    return o;
}

// What may stand where a file of the data directory should be.
const struct Obstacle {
    const char* name;
    // Puts the obstacle at the given full path, and must run before the Harness starts its
    // services. The FIFO matters because a plain blocking open for reading waits until a writer
    // turns up, which would hang the test.
    std::function<void(const std::string&)> make;
} kObstacles[] = {
    {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }},
    {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
    {"65 levels deep",
     [](const std::string& p) { std::ofstream(p) << std::string(65, '[') << std::string(65, ']'); }},
    {"50,000 levels deep",
     [](const std::string& p) { std::ofstream(p) << "{\"a\":" << std::string(50000, '[') << "}"; }},
};

} // namespace

TEST(HostileFiles, ARemoteConfigFileThatIsNoFileFailsTheFetchWithALine) {
    for (const Obstacle& o : kObstacles) {
        SCOPED_TRACE(o.name);
        TempDir dir;
        o.make(dir.path() + "/" + SimulatedRemoteConfigService::kFileName);
        Harness h(InDir(dir));
        auto& rc = Services::RemoteConfig();
        TaskResult result;
        rc.Fetch(0, [&](const TaskResult& t) { result = t; });
        // One simulated second is enough for the fetch to end, in failure here, whatever stands in
        // the file's place.
        h.StepSeconds(1);
        EXPECT_EQ(result.status, TaskStatus::Faulted);
        EXPECT_EQ(rc.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_TRUE(h.Logged("remote_config.json is not a JSON object", LogLevel::Warning));
    }
}

TEST(HostileFiles, AnAnalyticsLogThatIsNoFileKeepsEventsInMemory) {
    // Only the directory and the FIFO are used: the deeply nested ones are regular files, to which
    // a line can be appended whatever they contain.
    for (const Obstacle& o : {kObstacles[0], kObstacles[1]}) {
        SCOPED_TRACE(o.name);
        TempDir dir;
        o.make(dir.path() + "/" + SimulatedAnalyticsService::kFileName);
        Harness h(InDir(dir));
        Services::Analytics().LogEvent("game_select");
        Services::Analytics().LogEvent("play_level");
        // Two events but one line: the failure to append is reported once and not for each event.
        EXPECT_EQ(h.CountLogged("Analytics: cannot append"), 1);
        EXPECT_EQ(Services::As<SimulatedAnalyticsService>()->recent().size(), 2u);
    }
}

TEST(HostileFiles, TheWallClockStaysWithinWhatItsDatesCanShow) {
    TempDir dir;
    Harness h(InDir(dir));
    WallClock& clock = h.world().wallClock();
    clock.SetNowFollowingFrames(1e300);
    EXPECT_EQ(clock.NowSeconds(), WallClock::kLatest);
    // An infinite step is held at the upper bound, and NaN, which compares false with everything,
    // must not slip past the limits and spoil the time.
    clock.Advance(std::numeric_limits<double>::infinity());
    clock.Advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clock.NowSeconds(), WallClock::kLatest);
    Services::Analytics().LogEvent("late");
    // Far more than the whole range, so one call goes from the latest time to the earliest.
    clock.Advance(-1e300);
    EXPECT_EQ(clock.NowSeconds(), WallClock::kEarliest);
    Services::Analytics().LogEvent("early");
    clock.SetNowFollowingFrames(1'800'000'000.0);
    // After both limits an ordinary step back is exact again: 1,800,000,000 - 3,600 =
    // 1,799,996,400.
    clock.Advance(-3600);
    EXPECT_NEAR(clock.NowSeconds(), 1'800'000'000.0 - 3600, 0.1);

    // The Harness is still alive here, so the events must have reached the file as they were
    // logged.
    std::ifstream in(dir.path() + "/" + SimulatedAnalyticsService::kFileName);
    std::string late, early;
    std::getline(in, late);
    std::getline(in, early);
    EXPECT_EQ(nlohmann::json::parse(late)["time"], "9999-12-30T23:59:59.000Z");
    // The lower bound is one day before the Unix epoch, and "late" comes first because lines stand
    // in the order of logging, not of time.
    EXPECT_EQ(nlohmann::json::parse(early)["time"], "1969-12-31T00:00:00.000Z");
}
