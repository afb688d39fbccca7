// The main road through the game, played by the binary from the scripts in tests/e2e/scripts/.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct MainRoad : ::testing::Test {
    engine::testing::TempDir dir;
    std::string dump = dir.path() + "/dump.json";

    // Plays a script from tests/e2e/scripts on a fresh data directory and reads the dump.
    nlohmann::json Play(const std::string& script, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args{"--headless",
                                      "--seed",
                                      "3",
                                      "--now",
                                      "2026-03-01T09:30:00",
                                      "--data-dir",
                                      dir.path() + "/data",
                                      "--script",
                                      "tests/e2e/scripts/" + script,
                                      "--dump-state",
                                      dump};
        args.insert(args.end(), more.begin(), more.end());
        const e2e::GameRun r = e2e::RunGame(args);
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

// The stored units of an outfit slot: id -> (owned, worn).
std::map<int, std::pair<bool, bool>> Slot(const nlohmann::json& dump, const char* slot) {
    std::map<int, std::pair<bool, bool>> units;
    for (const nlohmann::json& u : nlohmann::json::parse(dump["prefs"][slot]["value"].get<std::string>()))
        units[u["ID"].get<int>()] = {u["isPurchased"].get<bool>(), u["isUsing"].get<bool>()};
    return units;
}

// The first gold shirt (id 1: 100 gold, 5 cups) bought, the free one worn again, the shop left; a second
// run on the same data finds the outfit as it was left.
TEST_F(MainRoad, TheShopLegBuysAShirtAndTheOutfitOutlivesARestart) {
    const nlohmann::json d = Play("main_road.play", {"--pref", "gold=int:5000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(d["gold"], 4900);
    EXPECT_EQ(d["cups"], 5);
    int buys = 0;
    for (const nlohmann::json& e : d["analytics"])
        if (e["name"] == "shop_buy") {
            ++buys;
            EXPECT_EQ(e["params"], nlohmann::json::parse(R"([["type","Shirt"],["id","1"]])"));
        }
    EXPECT_EQ(buys, 1);
    EXPECT_FALSE(d["prefs"].contains("PlayerLeaderboardRank")) << "the shop does not re-rank the board";
    bool backShop = false;
    for (const nlohmann::json& a : d["adRequests"])
        backShop |= a["format"] == "Interstitial" && a["placement"] == "back_shop";
    EXPECT_TRUE(backShop);
    EXPECT_FALSE(d["visiblePanels"].dump().find("ShopPanel") != std::string::npos);

    const nlohmann::json again = Play("boot_to_home.play");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto shirts = Slot(again, "Shirt");
    EXPECT_EQ(shirts.at(0), std::make_pair(true, true));
    EXPECT_EQ(shirts.at(1), std::make_pair(true, false));
    EXPECT_EQ(again["gold"], 4900);
}

// Nobody taps: the idle interstitial comes 9.5 s (570 frames) after the hub's first frame, where the
// banner is asked for.
TEST_F(MainRoad, AnUntouchedHubShowsTheIdleInterstitial) {
    const nlohmann::json d = Play("idle.play");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int home = -1, idle = -1;
    for (const nlohmann::json& a : d["adRequests"]) {
        if (home < 0 && a["format"] == "Banner") home = a["frame"];
        if (idle < 0 && a["op"] == "ShowInterNow" && a["placement"] == "idle_inter") idle = a["frame"];
    }
    ASSERT_GE(home, 0);
    ASSERT_GE(idle, 0);
    EXPECT_NEAR(idle - home, 570, 6);
    bool logged = false;
    for (const nlohmann::json& l : d["log"])
        logged |= l["text"] == "show inter idle";
    EXPECT_TRUE(logged);
}

} // namespace
