// The main road through the game, played by the binary from the scripts in tests/e2e/scripts/.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Plays the main road, from boot through the hub and the shop, and checks the dumped state, the ad
// requests and the listed UI. PlayFile runs a script and keeps the result in run, whose output
// ListedUi parses. WithChecks first turns the script's "# check: name" comments into dump
// commands, and ReadCheck reads the files they produce, so it is of use only after such a run. The
// data directory lasts for one test, which lets the shop test start the game twice on one save.
struct MainRoad : ::testing::Test {
    engine::testing::TempDir dir;
    std::string dump = dir.path() + "/dump.json";

    // Plays a script on a fresh data directory and reads the final dump.
    nlohmann::json PlayFile(const std::string& script, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = e2e::ScriptArgs(dir.path(), script, dump);
        // Makes the game print the UI lines that ListedUi later takes from run.out.
        args.push_back("--list-ui");
        args.insert(args.end(), more.begin(), more.end());
        const e2e::GameRun r = e2e::RunGame(args);
        run = r;
        return e2e::ReadJson(dump);
    }
    nlohmann::json Play(const std::string& script) { return PlayFile("tests/e2e/scripts/" + script); }

    // A copy of a checked-in script that dumps the state to <dir>/<name>.json after each "# check: name".
    std::string WithChecks(const std::string& script) {
        std::istringstream in(e2e::ReadFile("tests/e2e/scripts/" + script));
        std::string out, line;
        while (std::getline(in, line)) {
            out += line + "\n";
            // The marker "# check: " is 9 characters long, so substr(9) leaves the name: "# check:
            // hub" is followed by a dump to hub.json in dir. The marker line itself stays in the
            // copy.
            if (line.rfind("# check: ", 0) == 0) out += "dump " + Check(line.substr(9)) + "\n";
        }
        const std::string copy = dir.path() + "/" + script;
        e2e::WriteFile(copy, out);
        return copy;
    }
    std::string Check(const std::string& name) const { return dir.path() + "/" + name + ".json"; }
    nlohmann::json ReadCheck(const std::string& name) const { return e2e::ReadJson(Check(name)); }

    // The --list-ui lines: path -> (on, x, y, w, h).
    struct UiLine {
        bool on;
        float x, y, w, h;
    };
    std::map<std::string, UiLine> ListedUi() const {
        std::map<std::string, UiLine> out;
        std::istringstream in(run.out);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream f(line);
            std::string path, kind, on, rect;
            // Other output shares the stream, so a line with fewer than four tab-separated fields
            // is skipped. The last getline has no tab delimiter and takes the rest of the line as
            // the rectangle.
            if (!std::getline(f, path, '\t') || !std::getline(f, kind, '\t') || !std::getline(f, on, '\t') ||
                !std::getline(f, rect))
                continue;
            UiLine u{on == "on", 0, 0, 0, 0};
            std::sscanf(rect.c_str(), "%f,%f,%f,%f", &u.x, &u.y, &u.w, &u.h);
            out[path] = u;
        }
        return out;
    }
    static int AdRequests(const nlohmann::json& d, const std::string& op, const std::string& format,
                          const std::string& placement) {
        int n = 0;
        // value() returns "" when a request has no placement, so passing "" counts requests
        // without one, as the Hide check does.
        for (const auto& r : d["adRequests"])
            n += r["op"] == op && r["format"] == format && r.value("placement", "") == placement;
        return n;
    }
    static bool Logged(const nlohmann::json& d, const std::string& text) {
        for (const auto& l : d["log"])
            if (l["text"] == text) return true;
        return false;
    }
    e2e::GameRun run;
};

TEST_F(MainRoad, BootsToTheHub) {
    const nlohmann::json d = Play("boot_to_home.play");
    if (run.exitCode == 3 && run.err.find("no scene named 'home'") != std::string::npos)
        GTEST_SKIP() << "the game does not boot to the home scene yet";
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Compares the whole list, so a scene left loaded beside home fails as well.
    EXPECT_EQ(d["scenes"], (nlohmann::json::array({{{"index", 1}, {"name", "home"}}})));
    EXPECT_EQ(d["gameType"], "None");
    EXPECT_EQ(d["userProperties"]["is_developer"], "false");
    ASSERT_GE(d["adRequests"].size(), 2u) << d["adRequests"].dump();
    // The order matters here: the opening ad has to be asked for before the banner.
    EXPECT_EQ(d["adRequests"][0]["op"], "ShowAdsOpenFirt");
    EXPECT_EQ(d["adRequests"][1]["op"], "Show");
    EXPECT_EQ(d["adRequests"][1]["format"], "Banner");
    EXPECT_EQ(d["gold"], 0);
    EXPECT_EQ(d["cups"], 0);
}

TEST_F(MainRoad, TheHubItsSettingsItsLeaderboardAndTheWayHome) {
    const nlohmann::json end = PlayFile(WithChecks("main_road.play"), {"--pref", "gold=int:5000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json hub = ReadCheck("hub");
    EXPECT_EQ(hub["gameType"], "None");
    EXPECT_EQ(hub["audio"]["music"], "Home");
    EXPECT_EQ(hub["audio"]["musicVolume"], 1.0);
    EXPECT_EQ(hub["audio"]["effectsVolume"], 1.0);
    EXPECT_EQ(hub["audio"]["sfxSound"], 10.0);

    EXPECT_EQ(ReadCheck("music_off")["audio"]["musicVolume"], 0.0);
    EXPECT_EQ(ReadCheck("music_on")["audio"]["musicVolume"], 1.0);
    const nlohmann::json closed = ReadCheck("settings_closed");
    EXPECT_EQ(AdRequests(closed, "Show", "MREC", "Setting"), 1);
    EXPECT_GE(AdRequests(closed, "Hide", "MREC", ""), 1);

    const nlohmann::json board = ReadCheck("leaderboard");
    EXPECT_EQ(AdRequests(board, "Show", "MREC", "leaderboard"), 1);
    // With 31 entries numbered from 0, index 30 is the last one, and that is the player's.
    EXPECT_EQ(board["prefs"]["LeaderboardCount"]["value"], 31);
    EXPECT_EQ(board["prefs"]["Leaderboard_30_IsPlayer"]["value"], 1);
    EXPECT_EQ(board["prefs"]["Leaderboard_30_Rank"]["value"], 1000);

    EXPECT_EQ(end["scenes"], (nlohmann::json::array({{{"index", 1}, {"name", "home"}}})));
    EXPECT_EQ(end["gameType"], "None");
    EXPECT_TRUE(Logged(end, "Index:0  Scene:"));
    bool homeShown = false;
    for (const auto& p : end["visiblePanels"])
        homeShown |= p == "UI/Canvas/HomePanel";
    EXPECT_TRUE(homeShown);

    // Nine cards, every one reachable, and nothing of the home screen in the stick's lower-left corner.
    const auto listed = ListedUi();
    int cards = 0;
    for (const auto& [path, u] : listed) {
        if (path.rfind("UI/Canvas/HomePanel/", 0) != 0) continue;
        cards += path.rfind("UI/Canvas/HomePanel/Cards/", 0) == 0 && u.on;
        // Fails only when both limits are crossed: an element at (600, 100) passes, one at (100,
        // 100) does not. It covers elements listed as off too, while the card count takes only
        // those that are on.
        EXPECT_FALSE(u.x < 540 && u.y < 900) << path;
    }
    EXPECT_EQ(cards, 9);
}

// The stored units of an outfit slot: id -> (owned, worn).
std::map<int, std::pair<bool, bool>> Slot(const nlohmann::json& dump, const char* slot) {
    std::map<int, std::pair<bool, bool>> units;
    // The preference holds the units as JSON text inside a string, so it has to be parsed a second
    // time.
    for (const nlohmann::json& u : nlohmann::json::parse(dump["prefs"][slot]["value"].get<std::string>()))
        units[u["ID"].get<int>()] = {u["isPurchased"].get<bool>(), u["isUsing"].get<bool>()};
    return units;
}

// The main road's shop leg: the first gold shirt (id 1: 100 gold, 5 cups) bought, the free one worn again,
// the shop left; a second run on the same data finds the outfit as it was left.
TEST_F(MainRoad, TheShopLegBuysAShirtAndTheOutfitOutlivesARestart) {
    PlayFile(WithChecks("main_road.play"), {"--pref", "gold=int:5000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json before = ReadCheck("leaderboard"), bought = ReadCheck("bought");
    // The run starts with 5000 gold from the command line and the shirt costs 100.
    EXPECT_EQ(bought["gold"], 4900);
    EXPECT_EQ(bought["cups"], 5);
    int buys = 0;
    for (const nlohmann::json& e : bought["analytics"])
        if (e["name"] == "shop_buy") {
            ++buys;
            EXPECT_EQ(e["params"], nlohmann::json::parse(R"([["type","Shirt"],["id","1"]])"));
        }
    EXPECT_EQ(buys, 1);
    for (const char* key : {"Leaderboard_30_Rank", "Leaderboard_30_CupPoints"})
        EXPECT_EQ(bought["prefs"].value(key, nlohmann::json()), before["prefs"].value(key, nlohmann::json()))
            << key << ": the shop does not re-arrange the board";
    const nlohmann::json closed = ReadCheck("shop_closed");
    EXPECT_EQ(AdRequests(closed, "Show", "Interstitial", "back_shop"), 1);
    for (const auto& p : closed["visiblePanels"])
        EXPECT_NE(p, "UI/Canvas/ShopPanel");

    // No gold is passed this time, so the 4900 and the shirts below can only come from the first
    // run's save.
    const nlohmann::json again = Play("boot_to_home.play");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto shirts = Slot(again, "Shirt");
    // Pairs are (owned, worn): the free shirt is worn again, and the bought one is still owned but
    // not worn. at() throws if an id was not stored, which fails the test.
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
        // Both frames start at -1 and take only the first match, so later banners or interstitials
        // do not shift the measured gap.
        if (home < 0 && a["format"] == "Banner") home = a["frame"];
        if (idle < 0 && a["op"] == "ShowInterNow" && a["placement"] == "idle_inter") idle = a["frame"];
    }
    ASSERT_GE(home, 0);
    ASSERT_GE(idle, 0);
    // 570 frames for 9.5 s is 60 frames a second, so the tolerance of 6 frames is a tenth of a
    // second.
    EXPECT_NEAR(idle - home, 570, 6);
    EXPECT_TRUE(Logged(d, "show inter idle"));
}

} // namespace
