// A chase round started from the hub by --chase-map 1, played by the binary: caught standing in the open
// (tests/e2e/scripts/chase_round.play) and surviving hidden in a wardrobe (chase_hide.play).
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct Played {
    engine::testing::TempDir dir;
    e2e::GameRun run;
    explicit Played(const std::string& script) {
        const std::string copy = e2e::CopyScriptDumpingInto(script, dir.path());
        std::vector<std::string> args = e2e::ScriptArgs(dir.path(), copy, dir.path() + "/dump.json");
        args.insert(args.end(), {"--chase-map", "1"});
        run = e2e::RunGame(args);
    }
    json Dump(const std::string& name) const { return e2e::ReadJson(dir.path() + "/" + name + ".json"); }
};

bool Logged(const json& dump, const std::string& text) {
    for (const json& line : dump["log"])
        if (line["text"].get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

class ChaseRoundE2E : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        caught = new Played("tests/e2e/scripts/chase_round.play");
        hidden = new Played("tests/e2e/scripts/chase_hide.play");
    }
    static void TearDownTestSuite() {
        delete caught;
        delete hidden;
    }
    static inline Played* caught = nullptr;
    static inline Played* hidden = nullptr;
};

TEST_F(ChaseRoundE2E, TheHubStartsTheRoundOnTheWarehouseWithTheRostersThreeMonsters) {
    ASSERT_EQ(caught->run.exitCode, 0) << caught->run.err;
    const json start = caught->Dump("chase_start");
    EXPECT_EQ(start["gameType"], "RozaRoviZiZav");
    bool onMap = false;
    for (const json& s : start["scenes"])
        onMap |= s["name"] == "TTH_Map1";
    EXPECT_TRUE(onMap);
    EXPECT_TRUE(Logged(start, "MapTungTungController: Spawned monsters: TralaleloTralala, RozaRoviZizav, "
                              "BOMBARDIROCROCODILO"));
    EXPECT_FALSE(Logged(start, "Expected 3"));
    const json& mode = start["game"]["mode"];
    EXPECT_EQ(mode["alive"], true);
    EXPECT_EQ(mode["monsters"], 3);
    EXPECT_EQ(mode["boosters"], 10);
    EXPECT_EQ(start["prefs"]["level"]["value"], 1);
    EXPECT_EQ(start["prefs"]["last_played_map_index"]["value"], 1);
}

TEST_F(ChaseRoundE2E, TheStickWalksOntoTheBoosterWhichAsksForOneRewardedAd) {
    ASSERT_EQ(caught->run.exitCode, 0) << caught->run.err;
    const json end = caught->Dump("chase_caught");
    std::vector<std::string> rewarded;
    for (const json& a : end["adRequests"])
        if (a["format"] == "Rewarded" && a["op"] == "Show") rewarded.push_back(a["placement"]);
    ASSERT_EQ(rewarded.size(), 1u);
    const std::string& placement = rewarded[0];
    EXPECT_TRUE(placement == "reward_booster_shield" || placement == "reward_booster_speedUp" ||
                placement == "reward_booster_Box")
        << placement;
    EXPECT_EQ(end["game"]["mode"]["boosters"], 9) << "a taken booster is not replaced";
}

TEST_F(ChaseRoundE2E, AStillPlayerIsCaughtWithin45SecondsAndNoPlayLevelIsTracked) {
    ASSERT_EQ(caught->run.exitCode, 0) << caught->run.err;
    const json end = caught->Dump("chase_caught");
    EXPECT_EQ(end["game"]["mode"]["alive"], false);
    EXPECT_GE(end["game"]["mode"]["bots"].get<int>(), 1);
    for (const json& e : end["analytics"])
        EXPECT_NE(e["name"], "play_level");
}

TEST_F(ChaseRoundE2E, AWardrobeBehindTheStartHidesAndShieldsThePlayerThroughTheRound) {
    ASSERT_EQ(hidden->run.exitCode, 0) << hidden->run.err;
    const json in = hidden->Dump("hide_in"), survived = hidden->Dump("hide_survived"),
               out = hidden->Dump("hide_out");
    EXPECT_EQ(in["game"]["mode"]["hidden"], true);
    EXPECT_EQ(in["game"]["mode"]["shield"], true);
    EXPECT_EQ(survived["game"]["mode"]["alive"], true);
    EXPECT_EQ(survived["game"]["mode"]["hidden"], true);
    EXPECT_EQ(out["game"]["mode"]["hidden"], false);
    EXPECT_EQ(out["game"]["mode"]["shield"], false) << "leaving ends the hiding's shield";
    EXPECT_EQ(out["game"]["mode"]["alive"], true);
}

} // namespace
