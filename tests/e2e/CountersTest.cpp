// The hub's counters, notices and audio, played by the binary from tests/e2e/scripts/counters.play.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

struct Counters : ::testing::Test {
    engine::testing::TempDir dir;
    std::string dump = dir.path() + "/dump.json";
    e2e::GameRun run;

    nlohmann::json Play(const std::vector<std::string>& prefs) {
        std::vector<std::string> args = e2e::ScriptArgs(dir.path(), "tests/e2e/scripts/counters.play", dump);
        for (const std::string& p : prefs)
            args.insert(args.end(), {"--pref", p});
        run = e2e::RunGame(args);
        return e2e::ReadJson(dump);
    }
};

// The script fails unless the notice is reachable two frames after the network goes; it ends hidden.
TEST_F(Counters, TheHubShowsGoldRankAudioAndTheNoInternetNotice) {
    const nlohmann::json d = Play({"gold=int:1250", "PlayerLeaderboardRank=int:770"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(d["texts"]["UI/Canvas/BarPanel/txGold"], "1250");
    EXPECT_EQ(d["texts"]["UI/Canvas/CupPanel/txGold"], "#770");
    EXPECT_EQ(d["audio"]["musicVolume"], 1.0);
    EXPECT_EQ(d["audio"]["effectsVolume"], 1.0);
    EXPECT_EQ(d["audio"]["sfxSound"], 10.0);
    for (const auto& p : d["visiblePanels"])
        EXPECT_NE(p, "UI/Canvas/InternetCheckPanel");
}

// A bot of rank 90 with 300 cups, saved three days before: 17 cups an hour for 8 hours.
TEST_F(Counters, ABoardSavedThreeDaysAgoGrowsByEightHours) {
    const nlohmann::json d =
        Play({"LeaderboardInitialized=int:1", "LeaderboardCount=int:2", "Leaderboard_0_Name=string:Bot",
              "Leaderboard_0_Cups=int:300", "Leaderboard_0_Rank=int:90", "Leaderboard_1_Name=string:Player",
              "Leaderboard_1_IsPlayer=int:1", "LastSessionTime=string:2026-02-26T09:30:00"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(d["prefs"]["Leaderboard_0_Name"]["value"], "Bot");
    EXPECT_EQ(d["prefs"]["Leaderboard_0_Cups"]["value"], 300 + 17 * 8);
    EXPECT_EQ(d["prefs"]["Leaderboard_1_IsPlayer"]["value"], 1);
    EXPECT_EQ(d["prefs"]["LastSessionTime"]["type"], "string");
    EXPECT_EQ(d["prefs"]["LastSessionTime"]["value"].get<std::string>().substr(0, 16), "2026-03-01T09:30");
}

} // namespace
