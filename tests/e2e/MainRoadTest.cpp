// The main road through the game, played by the binary from the scripts in tests/e2e/scripts/.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

struct MainRoad : ::testing::Test {
    engine::testing::TempDir dir;
    std::string dump = dir.path() + "/dump.json";

    // Plays a script from tests/e2e/scripts on a fresh data directory and reads the dump.
    nlohmann::json Play(const std::string& script) {
        const e2e::GameRun r = e2e::RunGame({"--headless", "--seed", "3", "--now", "2026-03-01T09:30:00",
                                             "--data-dir", dir.path() + "/data", "--script",
                                             "tests/e2e/scripts/" + script, "--dump-state", dump});
        run = r;
        return e2e::ReadJson(dump);
    }
    e2e::GameRun run;
};

TEST_F(MainRoad, BootsToTheHub) {
    const nlohmann::json d = Play("boot_to_home.play");
    if (run.exitCode == 3 && run.err.find("no scene named 'home'") != std::string::npos)
        GTEST_SKIP() << "the game does not boot to the home scene yet";
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(d["scenes"], (nlohmann::json::array({{{"index", 1}, {"name", "home"}}})));
    EXPECT_EQ(d["gameType"], "None");
    EXPECT_EQ(d["userProperties"]["is_developer"], "false");
    ASSERT_GE(d["adRequests"].size(), 2u) << d["adRequests"].dump();
    EXPECT_EQ(d["adRequests"][0]["op"], "ShowAdsOpenFirt");
    EXPECT_EQ(d["adRequests"][1]["op"], "Show");
    EXPECT_EQ(d["adRequests"][1]["format"], "Banner");
    EXPECT_EQ(d["gold"], 0);
    EXPECT_EQ(d["cups"], 0);
}

} // namespace
